#pragma once

#include "platform/component.h"

/// Reports presses outside its object's rectangle, except those meant for the keyboard.
class TouchTracker : public Component {
 public:
  Event<> OnTouchOutOfRect;
  bool skipTracking = false;

  /// For a point of the screen. The edge is outside.
  bool IsClickInChat(float x, float y) const;

 private:
  void OnUpdate() override;

  bool wasCovered = false;  // a quick tap on what lay above has removed it by the time of the update
};
