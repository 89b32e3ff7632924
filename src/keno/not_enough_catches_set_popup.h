#pragma once

#include <string>

#include "foundation/standard_popup.h"

class Text;

/// Names the mode's least number of picks, and offers a quick pick. No screen opens it at present.
class NotEnoughCatchesSetPopup : public StandardPopup {
 public:
  static inline Event<> OnAutoPickButtonPressed;
  static inline Ref<NotEnoughCatchesSetPopup> instance;

  Text* infoText = nullptr;
  std::string colorCodeHotPink = "#FF00EB";

  static void Show();
  void OnAutoPickPressed();
  void OnSelectPressed();

 private:
  void Init();
};
