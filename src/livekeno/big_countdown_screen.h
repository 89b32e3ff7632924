#pragma once

#include "platform/scene_object.h"

class Text;

/// Counts the last seconds before a draw down, with a tick for each.
class BigCountdownScreen : public Component {
 public:
  Text* drawIDDescription = nullptr;
  Text* remainingSecondsText = nullptr;
  Event<> onTick;

  void Init();
  void Hide() { Object().SetActive(false); }

 private:
  void OnUpdate() override;

  int countdown = 0;  // the whole seconds shown
};
