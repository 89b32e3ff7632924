#pragma once

#include <string>

#include "keno/message_banner.h"

class Text;

/// Says how many numbers must or may be picked.
class SelectionInfoMessage : public MessageBanner {
 public:
  static inline Ref<SelectionInfoMessage> instance;

  Text* overlayText = nullptr;

  static void Show();
  static void ShowLiveKeno();
  static void ShowLiveKenoMaxPicks(int maxPicks);
  /// Any other reason why a ticket is refused.
  static void ShowNote(std::string text) { instance->ShowText(std::move(text)); }

 private:
  void ShowMinimum(int picks);
  void ShowMaximum(int picks);
  void ShowText(std::string text);
};
