/*
 * Shows the calendar and pays out the day's reward. Show draws the tiles, and if a claim is
 * possible, Init picks the day, scrolls to its row and opens the claim panel after a short delay.
 * ClaimPressed then pays for that same day, records it and redraws its tile.
 */
#include "lobby/calendar/daily_reward_popup.h"

#include "backend/playfab_login.h"
#include "foundation/audio_names.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_format.h"
#include "foundation/qb_network.h"
#include "foundation/qb_time.h"
#include "lobby/calendar/daily_reward_data.h"
#include "lobby/got_coins_overlay.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/text.h"

using DailyRewardData::ModuleSize;

bool DailyRewardModule::doDay(int day) { return DailyRewardData::GetDaySize(day) == ModuleSize::Small; }

void DailyRewardModule::Init(int day) const {
  const bool claimed = DailyRewardData::IsDayClaimed(day);
  baseState->SetActive(!claimed);
  claimedState->SetActive(claimed);
  // A bigger day shows its bare number until claimed: day 7 reads "7" first and "Day 7"
  // afterwards, while day 6 reads "Day 6" throughout.
  for (Text* text : dayTexts) text->SetText((claimed || doDay(day) ? "Day " : "") + std::to_string(day));
  for (Text* text : coinTexts) text->SetText(NumberFormat::Grouped(DailyRewardData::GetCoinAmount(day)));
}

void DailyRewardPopup::Show() {
  instance->InternalShow();
  instance->Init();
}

bool DailyRewardPopup::CanClaimLogin() {
  // Calendar dates are compared, not elapsed hours: a claim at 23:50 allows the next one at 00:10.
  return GlobalsAccessor::LastLoginRewardClaimed().Date() < QBTime::Now().Date();
}

void DailyRewardPopup::Init() {
  claimContent->SetActive(false);
  int day = 0;
  for (const DailyRewardModule* module : modules) module->Init(++day);
  // Without a connection, a login or an open claim the calendar can still be looked at, but no
  // claim panel follows.
  if (!QBNetwork::InternetReachable || !PlayFabLogin::IsLoggedIn || !CanClaimLogin()) return;

  currentDay = DailyRewardData::NextDay();
  // The row's position is read next, so the layout has to be settled first.
  LayoutRule::RebuildNow(Object());
  const float rowY = modules[currentDay - 1]->Object().Parent()->AnchoredPosition().y;
  // Brings the row to the middle of the screen's height: a row at -1500 on a screen 1920 high
  // gives 1500 - 960 = 540.
  contentPanel->SetAnchoredPosition(
      {contentPanel->AnchoredPosition().x, std::abs(rowY) - Screen::Size().y * 0.5f});
  StartRoutine(LerpHelper::CallAfter(0.5f, [this] { ShowClaimPanel(); }));
}

void DailyRewardPopup::ShowClaimPanel() const {
  const ModuleSize size = DailyRewardData::GetDaySize(currentDay);
  smallModule->SetActive(size == ModuleSize::Small);
  mediumModule->SetActive(size == ModuleSize::Medium);
  largeModule->SetActive(size == ModuleSize::Large);
  claimContent->SetActive(true);
  // Each size's tile gets the day, though only the one matching its size is visible.
  for (const DailyRewardModule* module : claimModules) module->Init(currentDay);
}

void DailyRewardPopup::ClaimPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GotCoinsOverlay::Grant(DailyRewardData::GetCoinAmount(currentDay), CashEarnedType::DailyBonus);
  // Must come before the tile's Init below, which asks IsDayClaimed. NextDay moves on here, but
  // `currentDay` still names the day just paid.
  DailyRewardData::MarkClaimedDay();
  claimContent->SetActive(false);
  modules[currentDay - 1]->Init(currentDay);
}

void DailyRewardPopup::OnCloseButtonPressed() {
  StandardPopup::OnCloseButtonPressed();
  OnRemoteActivateGrabEvents.Invoke();
}

void DailyRewardPopup::OnLateUpdate() {
  // The timer is held at half a second while the coins overlay is up, so a Back press meant for
  // the overlay does not close the calendar as well.
  closeViaEscapeTimer = GotCoinsOverlay::IsActive() ? 0.5f : closeViaEscapeTimer - FrameClock::DeltaTime();
  if (closeViaEscapeTimer <= 0 && Input::BackHeld()) OnCloseButtonPressed();
}
