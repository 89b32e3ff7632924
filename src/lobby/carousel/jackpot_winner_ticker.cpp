/*
 * Runs titles and winners from right to left along a strip. The first non-empty leaderboard makes
 * Setup create the items, and from then on the ticker sends them off in a ring, each once its
 * predecessor has made room. An item moves itself, returns to its start after leaving on the left
 * and raises OnStopMoving. Later leaderboards reuse the items and swap their texts at that moment,
 * out of view.
 */
#include "lobby/carousel/jackpot_winner_ticker.h"

#include "foundation/aspect_ratio_size.h"
#include "foundation/events.h"
#include "foundation/number_converter.h"
#include "livekeno/jackpot_handler.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/user_avatar.h"
#include "platform/frame_clock.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace {

// The title and its winners are created twice over: three winners make 2 * (1 + 3) = 8 items in
// the ring.
constexpr std::size_t kSeries = 2;

}  // namespace

void JackpotWinnerTickerItem::InitializeTextOnly(float stripWidth, float speed, std::string text) {
  tickerWidth = stripWidth;
  pixelsPerSecond = speed;
  userAvatar->Object().SetActive(false);
  winnerText->SetText(std::move(text));
}

void JackpotWinnerTickerItem::Inititialize(float stripWidth, float speed,
                                           const JackpotWinnerData& winnerData) {
  tickerWidth = stripWidth;
  pixelsPerSecond = speed;
  ShowWinner(winnerData);
}

void JackpotWinnerTickerItem::UpdateWinnerData(const JackpotWinnerData& winnerData) {
  // The lambda runs long after this call, so it holds its own copy of the data. The layout is
  // rebuilt because a new text changes the item's width, on which OnUpdate and the ticker rely.
  EventExtension::AddSingleCallListener(OnStopMoving, this, [this, winnerData] {
    ShowWinner(winnerData);
    LayoutRule::RebuildNow(Object());
  });
}

void JackpotWinnerTickerItem::ShowWinner(const JackpotWinnerData& winnerData) const {
  userAvatar->SetAvatar(winnerData.avatar);
  const std::string amount = NumberConverter::FromCentValueToString(winnerData.winamount, false);
  winnerText->SetText(RichText::Literal(EditName::CheckNameForLength(winnerData.username)) + " won " +
                      JackpotHandler::AddJackpotStyle(amount, winnerData.jackpottype) + " (" +
                      winnerData.GetTimeSpanString() + ")");
}

void JackpotWinnerTickerItem::OnUpdate() {
  if (!moving) return;
  const float x = Object().AnchoredPosition().x - pixelsPerSecond * FrameClock::DeltaTime();
  // At x = 0 the item lies just beyond the right end. On a strip 1000 wide an item of 200 has
  // fully left at -1200, and then goes back to 0.
  moving = x > -tickerWidth - Object().Size().x;
  Object().SetAnchoredPosition({moving ? x : 0, 0});
  if (!moving) OnStopMoving.Invoke();
}

void JackpotWinnerTicker::OnStart() {
  Object().SetActive(false);
  UpdateWinners();
  // Not bound to being enabled, since the strip is inactive until this very event brings the first
  // winners.
  JackpotHandler::OnJackpotLeaderboardReceived.AddListener(this, &JackpotWinnerTicker::UpdateWinners);
}

JackpotWinnerTickerItem& JackpotWinnerTicker::AddItem() {
  return *allItemsList.emplace_back(
      Object().Instantiate(winnerTickerItemTemplate).Get<JackpotWinnerTickerItem>());
}

void JackpotWinnerTicker::Setup() {
  // The list is emptied as it is handed to the loop, and `winnerList` is cleared next, so neither
  // keeps pointers to destroyed items.
  for (const JackpotWinnerTickerItem* item : std::exchange(allItemsList, {})) item->Object().Destroy();
  winnerList.clear();
  nextItemID = 0;

  const float width = Object().Size().x;
  const std::vector<JackpotWinnerData>& winners = JackpotHandler::jackpotWinners;
  for (std::size_t series = 0; series < kSeries; ++series) {
    AddItem().InitializeTextOnly(width, width / itemDuration, "LIVE KENO JACKPOT WINNERS");
    for (std::size_t i = 0; i < std::min<std::size_t>(numberOfWinners, winners.size()); ++i) {
      winnerList.emplace_back(&AddItem())->Inititialize(width, width / itemDuration, winners[i]);
    }
  }
  Object().SetActive(true);
  // The placement below adds up the items' widths, which have to be known by then.
  LayoutRule::RebuildNow(Object());

  // The strip starts out filled.
  const float startOffset = AspectRatioSize::IsHighAspectRatio() ? 300 : 200;
  // With a strip of 1000 and an offset of 200 the first item starts at -800. Items 300 wide and 50
  // apart follow at -450 and -100; the next would be at 250, past the right end, so it waits.
  float end = startOffset - width;
  for (const JackpotWinnerTickerItem* item : allItemsList) {
    if (end >= 0) break;
    item->Object().SetAnchoredPosition({end, 0});
    // Starts the item just placed, because `nextItemID` was reset to 0 and advances in step with
    // this loop.
    StartNextItem();
    end += item->Object().Size().x + itemDistance;
  }
  setupDone = true;
}

void JackpotWinnerTicker::StartNextItem() {
  currentItem = allItemsList[nextItemID];
  currentItem->moving = true;
  nextItemID = (nextItemID + 1) % allItemsList.size();
}

void JackpotWinnerTicker::OnUpdate() {
  if (!currentItem) return;
  for (JackpotWinnerTickerItem* item : allItemsList)
    item->tickerWidth = Object().Size().x;  // the window may grow
  const SceneObject& current = currentItem->Object();
  // True once the item's right end is `itemDistance` inside the strip: an item of 300 with a
  // distance of 50 must reach -350.
  const bool hasEntered = current.AnchoredPosition().x <= -current.Size().x - itemDistance;
  // With few winners the next item is still on its way out, and is waited for.
  if (hasEntered && !allItemsList[nextItemID]->moving) StartNextItem();
}

void JackpotWinnerTicker::UpdateWinners() {
  const std::vector<JackpotWinnerData>& winners = JackpotHandler::jackpotWinners;
  if (winners.empty()) return;
  if (!setupDone) return Setup();

  // Both series show the same winners: with six items, 0 and 3 take the first winner. Items beyond
  // the new list's length keep their text.
  const std::size_t perSeries = winnerList.size() / kSeries;
  for (std::size_t i = 0; i < winnerList.size(); ++i) {
    if (i % perSeries < winners.size()) winnerList[i]->UpdateWinnerData(winners[i % perSeries]);
  }
}
