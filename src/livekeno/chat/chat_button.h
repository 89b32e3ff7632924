#pragma once

#include "platform/component.h"

class Button;

/// Lets the chat be opened only while it is clear of the tickets and no result waits to be claimed.
class ChatButton : public Component {
 public:
  /// The first must lie to the right of the second.
  SceneObject* chatTransform = nullptr;
  SceneObject* ticketTransform = nullptr;
  Button* button = nullptr;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  bool bottomBarVisible = false;
};
