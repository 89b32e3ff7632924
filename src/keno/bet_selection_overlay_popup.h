#pragma once

#include <vector>

#include "foundation/standard_popup.h"

class Text;

/// The bet picker: a button for each value that one credit, or one Live Keno ticket, can have.
class BetSelectionOverlayPopup : public StandardPopup {
 public:
  /// Live Keno does not offer the levels below this one.
  static constexpr int lowerIndexToIgnore = 3;

  static inline Event<> OnBetValueChanged;
  static inline Event<> OnMessageHide;
  static inline Ref<BetSelectionOverlayPopup> instance;

  Text* activeText = nullptr;  ///< The current value.
  /// One for each of the 20 levels, in their order, each with a `Button` that passes its level to
  /// `OnBetValueButtonPressed`. The popup hides them, disables them and sets their opacity.
  std::vector<SceneObject*> betSelectionButtons;
  std::vector<Text*> betSelectionTexts;  ///< Their labels.

  static void Show(bool liveKeno);
  void OnBetValueButtonPressed(int index);
  void OnGetMoreCoinsButtonPressed();

 private:
  void OnLateUpdate() override;
  void Init();

  static inline bool isLiveKeno = false;
};
