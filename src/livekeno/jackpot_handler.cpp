/*
 * Turns the jackpot amounts that come in for a draw into three climbing figures, keeps the
 * winners' list, and formats tier names for display. The server adapter's events deliver both
 * kinds of data to static handlers; new amounts set where a climb begins and ends, and OnUpdate
 * moves the shown value between the two. This state is static, so the getters need no object, but
 * only the kept instance advances the climb.
 */
#include "livekeno/jackpot_handler.h"

#include <algorithm>
#include <cctype>

#include "backend/jackpot_server_data.h"
#include "foundation/singleton.h"
#include "livekeno/jackpot_winner_overlay.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "platform/frame_clock.h"

namespace {

constexpr std::array kTypes{JackpotType::Minor, JackpotType::Major, JackpotType::Grand};
/// The lowest start of a climb, as a share of its end.
constexpr float oldPartOfNew = 0.97f;
/// A little longer than from draw to draw, so that the climb never stands still.
constexpr float tickerTime = 185;

}  // namespace

JackpotHandler::Tier& JackpotHandler::TierOf(JackpotType type) {
  return tiers[type == JackpotType::Grand ? 2 : type == JackpotType::Major ? 1 : 0];
}

void JackpotHandler::OnEnable() {
  // The instance is set in OnStart, so the first object gets past this and listens, while a later
  // copy does not handle the same data twice.
  if (instance) return;
  ListenWhileEnabled(LiveKenoServerAdapter::OnJackpotDataReceived, &JackpotHandler::JackpotDataReceived);
  ListenWhileEnabled(LiveKenoServerAdapter::OnJackpotLeaderboardReceived,
                     &JackpotHandler::JackpotLeaderboardReceived);
}

void JackpotHandler::OnStart() {
  BecomeSingleton(instance, this);
  LoadJackpotLeaderboard();
}

void JackpotHandler::LoadJackpotLeaderboard() { LiveKenoServerAdapter::GetJackpotLeaderboard(50); }

void JackpotHandler::JackpotDataReceived(int drawID, const JackpotValues& values) {
  // One zero amount discards the whole set, and the running climb goes on.
  if (std::ranges::any_of(kTypes, [&](JackpotType type) { return values.Of(type) == 0; })) return;

  const JackpotValues minimums{JackpotServerData::MinorMinValue, JackpotServerData::MajorMinValue,
                               JackpotServerData::GrandMinValue};
  const auto previous = LiveKenoHandler::jackpotValueSets.find(drawID - 1);
  for (const JackpotType type : kTypes) {
    Tier& tier = TierOf(type);
    const double amount = values.Of(type);
    double start = 0;
    if (receivedFirstJackpotData) {
      // An amount that is not above the last one counts as a jackpot that started over, so its
      // climb begins from the minimum, subject to the floor below.
      start = amount > tier.latest ? tier.current : minimums.Of(type);
    } else if (previous != LiveKenoHandler::jackpotValueSets.end()) {
      start = amount > previous->second.Of(type) ? previous->second.Of(type) : minimums.Of(type);
    }
    // With 1000 as the amount, a start of 900 is raised to 970, and one of 990 stays.
    tier.old = tier.current = std::max(start, amount * oldPartOfNew);
    tier.latest = amount;
  }
  timeCounter = 0;
  receivedFirstJackpotData = true;
}

void JackpotHandler::OnUpdate() {
  if (instance != this) return;  // a copy that goes at the end of its first frame
  timeCounter += FrameClock::DeltaTime();
  // After 92.5 seconds a climb from 970 to 1000 shows 985; from 185 on it rests at 1000.
  const float progress = std::min(timeCounter / tickerTime, 1.0f);
  for (Tier& tier : tiers) {
    const bool climbs = tier.old < tier.latest;
    tier.current =
        climbs ? Lerp(static_cast<float>(tier.old), static_cast<float>(tier.latest), progress) : tier.old;
  }
}

void JackpotHandler::JackpotLeaderboardReceived(const GetJackpotLeaderboardResponse& response) {
  jackpotWinners = response.winnersList;
  receivedLeaderboard = true;
  OnJackpotLeaderboardReceived.Invoke();

  // The exchange runs first, so this list uses up the flag even when it is empty or its newest win
  // is too old to announce.
  if (!std::exchange(playerJustWonJackpot, false) || jackpotWinners.empty()) return;
  if ((DateTime::UtcNow() - jackpotWinners.front().windate).TotalMinutes() < 5) {
    JackpotWinnerOverlay::Show(jackpotWinners.front());
  }
}

std::vector<JackpotWinnerData> JackpotHandler::GetTopPlayers(int count) {
  // Sorted in a copy, because jackpotWinners has to stay newest first.
  std::vector<JackpotWinnerData> top = jackpotWinners;
  std::ranges::sort(top, std::greater(), &JackpotWinnerData::winamount);
  // This never grows the list: 10 asked of 3 winners gives 3, and a negative count gives none.
  top.resize(std::clamp(count, 0, static_cast<int>(top.size())));
  return top;
}

std::string JackpotHandler::AddJackpotStyle(const std::string& text, JackpotType type) {
  if (type == JackpotType::Minor) return "<color=#ff50f3>" + text + "</color>";
  if (type == JackpotType::Major) return "<color=#00ff18>" + text + "</color>";
  return "<font=\"Avenir Next Condensed Grand\">" + text + "</font>";
}

std::string JackpotHandler::TierName(JackpotType type) {
  switch (type) {
    case JackpotType::Minor: return "Minor";
    case JackpotType::Major: return "Major";
    case JackpotType::Grand: return "Grand";
  }
  return std::to_string(static_cast<int>(type));
}

std::string JackpotHandler::TierTag(JackpotType type, const std::string& suffix) {
  std::string name = TierName(type);
  for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
  // The suffix joins after the capitals are made, so it keeps its own case, but it lies inside the
  // style tags.
  return AddJackpotStyle(name + suffix, type);
}
