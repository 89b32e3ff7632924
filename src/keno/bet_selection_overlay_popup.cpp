/*
 * Fills the bet picker each time it opens and stores the level the player taps. Opening fixes
 * whether the choice is for an ordinary round or for Live Keno, and that flag then decides which
 * levels appear and which stored index a tap changes. Choosing a level or going to the shop closes
 * the popup.
 */
#include "keno/bet_selection_overlay_popup.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "keno/cash_logic.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

constexpr float kUnaffordableOpacity = 0.3f;

std::string ValueText(double coins) { return NumberConverter::FromCentValueToString(coins, true); }

}  // namespace

void BetSelectionOverlayPopup::Show(bool liveKeno) {
  OnMessageHide.Invoke();
  instance->InternalShow();
  isLiveKeno = liveKeno;
  instance->Init();
}

void BetSelectionOverlayPopup::Init() {
  activeText->SetText(
      ValueText(isLiveKeno ? CashLogic::GetCurrentLiveBetValue() : CashLogic::GetCurrentBetValue()));

  const double cash = GlobalsAccessor::Cash();
  const int lowestLevel = isLiveKeno ? lowerIndexToIgnore : 0;
  for (int level = 0; level < std::ssize(betSelectionButtons); ++level) {
    SceneObject& button = *betSelectionButtons[level];
    // For Live Keno levels 0 to 2 are hidden and level 3 is the first shown. Skipping the buttons
    // beyond the table also keeps `GetBetValue`, which throws on a bad index, from being called
    // for them.
    button.SetActive(level >= lowestLevel && level < CashLogic::GetBetValuesCount());
    if (!button.ActiveSelf()) continue;

    const double value = CashLogic::GetBetValue(level);
    betSelectionTexts[level]->SetText(ValueText(value));
    button.GetInChildren<Button>()->SetInteractable(value <= cash);
    button.opacity = value <= cash ? 1 : kUnaffordableOpacity;
  }
}

void BetSelectionOverlayPopup::OnBetValueButtonPressed(int index) {
  Audio::Play(AudioNames::ButtonTap);
  if (isLiveKeno) {
    GlobalsAccessor::SetCurrLiveBetValueIndex(index);
  } else {
    GlobalsAccessor::SetCurrBetValueIndex(index);
  }
  // Raised after the index is stored, so that a listener reading the current value gets the new
  // one.
  OnBetValueChanged.Invoke();
  Hide();
}

void BetSelectionOverlayPopup::OnGetMoreCoinsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::Show();
  Hide();
}

void BetSelectionOverlayPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}
