#pragma once

#include <string>

#include "platform/component.h"

/// A banner that says why something can't be done. It fades by its object's opacity, and hides at once when
/// the player does anything else. Its object is built hidden.
class MessageBanner : public Component {
 public:
  static constexpr float nonFadeDelay = 1.5f;
  static constexpr float kFadeSeconds = 0.325f;

  void Hide();

 protected:
  void OnEnable() override;
  void PopupShow(bool fadesOut);

 private:
  Routine FadeOut();

  RoutineHandle hider;
};
