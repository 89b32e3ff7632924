#pragma once

#include "platform/component.h"

class Text;

/// A hint that a tap on the player's id brings up for a few seconds, and that copies the id.
class TapToCopyButton : public Component {
 public:
  Text* buttonText = nullptr;

  void PlayfabIdPressed();
  void CopyToClipboardButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  double countdown = 0;
  bool recentlyCopied = false;
};
