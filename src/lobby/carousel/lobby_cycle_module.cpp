/*
 * Decides which cards the carousel shows and which one is in view. OnUpdate watches for cards that
 * start or cease to apply and lets UpdateElements switch them, after which the view is reset at
 * the end of the frame. Swipes, dots, the timer and that reset all end in BringIntoView, which
 * updates the dots, reports the bucket's coming and going and moves the row. The card in view is
 * static, so it carries over to the next carousel.
 */
#include "lobby/carousel/lobby_cycle_module.h"

#include <algorithm>

#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/number_format.h"
#include "foundation/qb_time.h"
#include "livekeno/jackpot_handler.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/carousel/jackpot_winner_entry.h"
#include "lobby/favorite_game_mode_parser.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/shop/shop.h"
#include "platform/frame_clock.h"
#include "platform/scroll_area.h"
#include "platform/text.h"

namespace {

using Type = CycleModuleElement::Type;

/// The cards that come and go while the lobby is open, and whether each applies now.
std::array<std::pair<Type, bool>, 3> PassingCards() {
  const double sinceGift = (QBTime::Now() - GlobalsAccessor::LastFreeCoinClaimTimestamp()).TotalSeconds();
  return {{{Type::SpecialOffer, LiveOpsPackData::PackIsActive()},
           {Type::FreeCoins, sinceGift > Shop::freeGiftCooldown()},
           {Type::Bucket, BucketHandler::BucketMaxedOut()}}};
}

}  // namespace

void LobbyCycleModule::OnEnable() {
  // A finger on the carousel stops the automatic slide; CheckSlideUpdate lets it run again when
  // the drag ends.
  ListenWhileEnabled(moduleSlider->OnbeginSliderDrag, [this] {
    autoSlideCounter = 0;
    pauseAutoSlide = true;
  });
  ListenWhileEnabled(moduleSlider->OnEndSliderDrag, &LobbyCycleModule::CheckSlideUpdate);
  ListenWhileEnabled(CycleModuleElement::OnPagerDotPressed, &LobbyCycleModule::PagerDotPressed);
  ListenWhileEnabled(Shop::OnFreeGiftCooldown, &LobbyCycleModule::UpdateElements);
  ListenWhileEnabled(JackpotHandler::OnJackpotLeaderboardReceived,
                     [this] { ShowJackpotWinners(JackpotHandler::jackpotWinners.size()); });
  ShowJackpotWinners(0);
}

void LobbyCycleModule::OnStart() {
  UpdateElements();
  // BringIntoView reports only changes, so the bucket's card must be told the initial state here.
  OnBucketViewChanged.Invoke(oldActiveElementType == Type::Bucket);
}

void LobbyCycleModule::OnUpdate() {
  if (!pauseAutoSlide) autoSlideCounter += FrameClock::DeltaTime();
  // SlideOn ends in BringIntoView, which sets the counter back to 0, so this fires once per
  // interval.
  if (autoSlideCounter > autoSlideTime) SlideOn();

  if (Card(Type::SpecialOffer).ActiveSelf()) {
    specialOfferTimer->SetText(QBTime::FormatTimeForTimer(LiveOpsPackData::RemainingSecond(),
                                                          TimerFormat::HoursMinutesSeconds_Alphabetical));
  }
  // UpdateElements also restarts the movement of the view, so it runs only when a card's state
  // differs from what applies.
  if (std::ranges::any_of(PassingCards(),
                          [&](auto card) { return Card(card.first).ActiveSelf() != card.second; })) {
    UpdateElements();
  }
}

void LobbyCycleModule::OnLateUpdate() {
  backgroundHolder->SetAnchoredPosition(content->AnchoredPosition());
  innerBorderHolder->SetAnchoredPosition(content->AnchoredPosition());
}

// Follows the order of `elementHolders`, which the swipe and the automatic slide take as the order
// from left to right.
std::vector<Type> LobbyCycleModule::ActiveCards() const {
  std::vector<Type> active;
  for (const CycleModuleElement* element : elementHolders) {
    if (element->Object().ActiveSelf()) active.push_back(element->type);
  }
  return active;
}

void LobbyCycleModule::UpdateElements() {
  for (const auto& [type, applies] : PassingCards()) Card(type).SetActive(applies);
  ShowFavoriteGame();
  pagerHolder->SetActive(ActiveCards().size() > 1);
  StartRoutine(ResetViewAtEndOfFrame());
}

void LobbyCycleModule::ShowFavoriteGame() const {
  const auto [mode, count] = FavoriteGameModeParser::FavoriteModeTuple();
  // Without a game played there is no favorite, and the card stays away.
  Card(Type::FavoriteGame).SetActive(count > 0);
  for (SceneObject* logo : gameModeLogos)
    logo->SetActive(logo == gameModeLogos[static_cast<std::size_t>(mode)]);
  gameModePlayedText->SetText(NumberFormat::Grouped(count) + (count == 1 ? " Game Played" : " Games Played"));
}

void LobbyCycleModule::ShowJackpotWinners(std::size_t count) const {
  jackpotWinnersLoader->SetActive(count == 0);
  for (std::size_t i = 0; i < jackpotWinnerEntries.size(); ++i) {
    if (i < count) jackpotWinnerEntries[i]->Init(JackpotHandler::jackpotWinners[i]);
    jackpotWinnerEntries[i]->Object().SetActive(i < count);
  }
}

Routine LobbyCycleModule::ResetViewAtEndOfFrame() {
  co_await EndOfFrame{};  // the cards have their places by then
  // Needs at least one active card. The view is moved even if its card stays the same, as that
  // card may have shifted when others came or went.
  PagerDotPressed(Card(oldActiveElementType).ActiveSelf() ? oldActiveElementType : ActiveCards().front());
}

void LobbyCycleModule::PagerDotPressed(Type type) { BringIntoView(type, LerpEasing::EaseInAndOut); }

void LobbyCycleModule::BringIntoView(Type type, LerpEasing easing) {
  for (const CycleModuleElement* element : elementHolders) element->dot->SetIsActive(element->type == type);
  const bool wasBucket = std::exchange(oldActiveElementType, type) == Type::Bucket;
  // Reports only when the bucket is entered or left. From Bucket to FreeCoins `wasBucket` is true
  // and the event carries false; between two other cards nothing is raised.
  if (wasBucket != (type == Type::Bucket)) OnBucketViewChanged.Invoke(!wasBucket);

  autoSlideCounter = 0;
  // The scroll area's own momentum and an earlier move would otherwise write the position too.
  scrollRect->StopMovement();
  moveRoutine.Stop();
  const Vec2 from = content->AnchoredPosition();
  // The row moves against the card: one at 800 is in view with the row at -800.
  const Vec2 to{-Card(type).AnchoredPosition().x, 0};
  moveRoutine = StartRoutine(LerpHelper::Interpolate(
      0.5f, easing, [=, this](float t) { content->SetAnchoredPosition(Lerp(from, to, t)); },
      [this] {
        // Undoes the lock that SlideOn sets. If a newer move replaces this one before its end,
        // that move undoes it instead.
        scrollRect->horizontal = true;
        // The resting position, from which CheckSlideUpdate tells the direction of the next swipe.
        oldPosition = content->AnchoredPosition();
        scrollRect->StopMovement();
      }));
}

void LobbyCycleModule::CheckSlideUpdate() {
  pauseAutoSlide = false;
  const float x = content->AnchoredPosition().x;
  if (x == oldPosition.x) return;

  std::vector<Type> others = ActiveCards();
  // A larger x means a swipe towards the first card. On the first card that way, or on the last
  // one the other way, the view returns to where it was. A lone card is both first and last, so
  // `nearest` is not read when `others` is empty.
  const bool pastTheEnd = oldActiveElementType == (x > oldPosition.x ? others.front() : others.back());
  std::erase(others, oldActiveElementType);
  // The current card is left out, so even a short swipe changes the card. With cards at 0, 800 and
  // 1600 and the row dragged from -800 to -900, the distances are 900 and 700, and the card at
  // 1600 wins.
  const auto nearest = std::ranges::min_element(
      others, {}, [&](Type type) { return std::abs(Card(type).AnchoredPosition().x + x); });
  BringIntoView(pastTheEnd ? oldActiveElementType : *nearest, LerpEasing::EaseOut);
}

void LobbyCycleModule::SlideOn() {
  // Swiping is locked during the automatic slide, until the move has finished.
  scrollRect->horizontal = false;
  const std::vector<Type> active = ActiveCards();
  const auto current = std::ranges::find(active, oldActiveElementType);
  // The difference is 1 on the last card and 0 if the current one is no longer active; both lead
  // back to the first card.
  PagerDotPressed(active.end() - current > 1 ? *std::next(current) : active.front());
}
