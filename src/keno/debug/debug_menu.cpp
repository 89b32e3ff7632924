/*
 * Runs test actions on player data and debug switches, and shows their present state on the
 * labels. Press is the common path: it plays the tap sound, runs one effect and then calls
 * Refresh, so an effect need not update the labels itself. The effects write straight to shared
 * state such as GlobalsAccessor and StampData.
 */
#include "keno/debug/debug_menu.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "backend/playfab_segments.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/list_extension.h"
#include "foundation/qb_time.h"
#include "keno/base_game.h"
#include "keno/debug/debug_special_rolls.h"
#include "keno/game_handler.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/popups/welcome_bonus_popup.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "platform/audio.h"
#include "platform/chooser.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

std::string StateText(bool value) { return value ? "True" : "False"; }

void ChooseSegment(int index) {
  // The option's position is cast straight to the enum, so the options must stay in the order of
  // its values, counted from zero.
  PlayFabSegments::SetCurrentPurchaseSegment(static_cast<PurchaseSegment>(index));
  PlayFabSegments::SetPurchaseSegmentByDebug = true;
}

}  // namespace

void DebugMenu::OnActivated() {
  StandardPopup::OnActivated();
  // Press refreshes right after opening the special-roll popup, so numbers chosen in it reach the
  // label only through this second refresh.
  ListenWhileEnabled(DebugSpecialRolls::OnClosed, &DebugMenu::Refresh);
  ListenWhileEnabled(purchaseSegmentChooser->onValueChanged, &ChooseSegment);

  std::vector<std::string> names;
  for (const PurchaseSegment segment : EnumExtension::GetValues(PurchaseSegment::MegaWhale)) {
    names.emplace_back(ToString(segment));
  }
  purchaseSegmentChooser->SetOptions(std::move(names));
  // Notifying here would run ChooseSegment, and so mark the segment as set by debug just from
  // opening the menu.
  purchaseSegmentChooser->SetValueWithoutNotify(static_cast<int>(PlayFabSegments::CurrentPurchaseSegment()));
}

void DebugMenu::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}

void DebugMenu::Refresh() {
  const std::string specialRolls =
      Debug3SpecialRolls ? fmt::to_string(fmt::join(DebugSpecialRolls::debugNumbers, ", ")) : "False";
  gameRollText->SetText("Pick Winning Numbers:\n" + StateText(DebugGameRoll));
  specialRollsText->SetText("DebugSpecialRoll:\n" + specialRolls);
  loginRewardText->SetText("Add LoginRewardDay\nCurrent: " +
                           std::to_string(GlobalsAccessor::LoginRewardProgress()));
  adsRemovedText->SetText("Toggle AdsRemoved:\n" + StateText(GlobalsAccessor::PermaRemoveAdsActive()));
  liveKenoButtonsText->SetText("Live Keno Buttons:\n" + StateText(ShowLiveKenoButtons));
  twoStampEventText->SetText(StampData::TwoStampsEventIsActive() ? "2x STAMP EVENT:\nON"
                                                                 : "2x STAMP EVENT:\nOFF");

  // The game is null when none is running, and the row is then hidden.
  const BaseGame* game = GameHandler::activeGame.Get();
  specialRollsRow->SetActive(
      game && (game->type == GameModeType::Vidirir || game->type == GameModeType::TripleTrouble));
}

void DebugMenu::Press(void (DebugMenu::*effect)()) {
  Audio::Play(AudioNames::ButtonTap);
  (this->*effect)();
  Refresh();
}

void DebugMenu::ToggleSpecialRolls() {
  Debug3SpecialRolls = !Debug3SpecialRolls;
  // Switching off opens nothing and leaves debugNumbers as they are; Refresh then shows False in
  // their place.
  if (Debug3SpecialRolls) DebugSpecialRolls::instance->InternalShow();
}

void DebugMenu::ResetLastLoginReward() {
  GlobalsAccessor::SetLastLoginRewardClaimed(QBTime::Now().AddDays(-1));
}

void DebugMenu::AddLoginRewardDay() { DailyRewardData::MarkClaimedDay(); }

void DebugMenu::ResetFreeGiftTime() {
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now().AddHours(-4));
}

void DebugMenu::ToggleAdsRemoved() {
  GlobalsAccessor::SetPermaRemoveAdsActive(!GlobalsAccessor::PermaRemoveAdsActive());
}

void DebugMenu::ShowNewDailyBonus() {
  DailyBonusWheelOverlay::ShowDebug();
  Hide();
}

void DebugMenu::ShowMissedDailyBonus() {
  // Leaves exactly one day unclaimed: on a Thursday the last claim becomes Tuesday, so Wednesday
  // was missed.
  LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today().AddDays(-2));
  ShowNewDailyBonus();
}

void DebugMenu::ResetRatePrompt() {
  ResetFreeGiftTime();
  GlobalsAccessor::SetHasSeenRateUsPopup(false);
  // One above the threshold, so the count has passed it and not merely reached it.
  GlobalsAccessor::SetGamesPlayed(GlobalsAccessor::firstReviewPromptAfterPlays + 1);
}

void DebugMenu::ResetArrangedWin() {
  GlobalsAccessor::SetIsNewPlayer(true);
  GlobalsAccessor::SetNewPlayerCounter(1);
  Hide();
}

void DebugMenu::ShowWelcomePopup() {
  if (WelcomeBonusPopup::instance) WelcomeBonusPopup::Show();  // only the lobby has one
}

void DebugMenu::ToggleTwoStampEvent() {
  const bool active = !StampData::TwoStampsEventIsActive();
  // Switching on puts the end one day ahead and switching off one day back, so the end time agrees
  // with the flag. It is stored as milliseconds since the Unix epoch, hence the UTC clock.
  const DateTime end = QBTime::UtcNow().AddDays(active ? 1 : -1);
  StampData::config = StampConfig{active, (end - DateTime::UnixEpoch()).TotalMilliseconds()};
  StampData::SetByDebug = true;
}

void DebugMenu::ResetStamps() {
  StampData::SetStampCoinsList({});
  GlobalsAccessor::SetAlreadyStampsClaimed(false);
  GlobalsAccessor::SetFirstFreeGiftClaimed(false);
}
