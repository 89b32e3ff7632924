/*
 * Simulates many games for each pick count of one mode and shows the totals with the percentage
 * returned. Simulate fixes one set of picks per count, PlayGame adds each game to that count's
 * tally, and ShowResults prints all tallies. The picks and the latest roll are members, so Roll
 * must run before any bonus check that reads the roll.
 */
#include "keno/odd_checker.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/number_format.h"
#include "keno/cash_logic.h"
#include "keno/keno_dizovezuz.h"
#include "keno/keno_triple_trouble.h"
#include "keno/keno_vidirir.h"
#include "keno/mode_paytables.h"
#include "keno/number_picker.h"
#include "keno/unpaid_round.h"
#include "platform/text.h"

namespace {

constexpr int kFewestPicks = 2;

std::vector<int> DrawNumbers(int amount, std::span<const int> excluded = {}) {
  return NumberPicker::ShuffleNumbers(1, BaseGame::numberRange, amount, excluded);
}

}  // namespace

void OddChecker::OnStart() {
  for (int picks = kFewestPicks; picks <= BaseGame::maxPickAmount; ++picks) debugResults[picks] = {};
  StartRoutine(Simulate());
}

Routine OddChecker::Simulate() {
  // These references into the map live across the frame waits, so no entry may be erased while the
  // routine runs. A count without a paytable keeps its empty tally and is listed with "NaN".
  for (auto& [picks, tally] : debugResults) {
    if (PaytableOf(mode).GetPaytable(picks).empty()) continue;
    playerPicks = DrawNumbers(picks);
    std::ranges::sort(playerPicks);
    conditionDataText->SetText(
        fmt::format("Gamemode: {} | Playernumbers:  {}", ToString(mode), fmt::join(playerPicks, " | ")));

    for (int game = 0; game < gameAmount; ++game) {
      PlayGame(tally);
      // A step of 250 refreshes after games 0, 250, 500 and so on. Zero is handled apart because a
      // remainder by zero is undefined.
      if ((nextFrameAfterGames == 0 ? game : game % nextFrameAfterGames) != 0) continue;
      ShowResults();
      co_await NextFrame{};
    }
    ShowResults();
    co_await NextFrame{};
  }
}

void OddChecker::PlayGame(Tally& tally) {
  const int stake = CashLogic::BetIncrements(mode).front();
  double reward = Roll();
  if (mode == GameModeType::Vidirir) {
    // The eggs exclude the player's picks. Drawing them after the roll does not alter the odds, as
    // the two draws are independent.
    const std::vector<int> eggs = DrawNumbers(KenoVidirir::eggAmount, playerPicks);
    reward *= PaytableOf(mode).GetSpecialWinMultiplier(NumberPicker::CountMatches(eggs, randomRolls));
  } else if (mode == GameModeType::TripleTrouble) {
    // Depends on the devils alone, so a draw that wins nothing can still earn this bonus. The
    // start credits are added without being multiplied by the stake.
    if (DrawsAllDevils()) {
      tally.bonusGameEarnings +=
          KenoTripleTrouble::kStartCredits + PlayFreeGames(KenoTripleTrouble::kFreeGames, stake);
    }
  } else if (HasFreeGames(mode) && reward > 0 && NumberPicker::Contains(playerPicks, randomRolls.back())) {
    // The last element is the last ball drawn, since the roll keeps its draw order.
    tally.bonusGameEarnings += PlayFreeGames(KenoDizovezuz::kFreeGames, stake);
  }
  tally.spent += stake;
  tally.won += stake * reward;
}

double OddChecker::Roll() {
  randomRolls = DrawNumbers(BaseGame::computerRolls);
  return PaytableOf(mode).Payout(static_cast<int>(playerPicks.size()),
                                 NumberPicker::CountMatches(playerPicks, randomRolls));
}

bool OddChecker::DrawsAllDevils() const {
  constexpr int kDevils = KenoTripleTrouble::devilAmount;
  // Each call draws a fresh set of devils and needs every one of them among the rolled numbers.
  return NumberPicker::CountMatches(DrawNumbers(kDevils), randomRolls) == kDevils;
}

double OddChecker::PlayFreeGames(int games, int stake) const {
  return UnpaidRound{.mode = mode, .picks = playerPicks, .betIncrement = stake, .freeGames = games}
      .PlayFreeGames();
}

void OddChecker::ShowResults() const {
  using NumberFormat::General;
  std::string text = HasFreeGames(mode) ? "Picks | (CreditsWon, CreditsSpent, BonusGameEarnings) | Return"
                                        : "Picks | (CreditsWon, CreditsSpent) | Return";
  for (const auto& [picks, tally] : debugResults) {
    text += fmt::format("\n{} | ({}, {}", picks, General(tally.won), General(tally.spent));
    text += HasFreeGames(mode) ? ", " + General(tally.bonusGameEarnings) + ") | RTP fixed: " : ") | Return: ";
    // With 800 won, 150 from bonus games and 1000 spent this shows 95%. Without the test, an
    // unplayed count would divide by zero.
    text += (tally.spent > 0 ? General(tally.ReturnInPercent()) : "NaN") + "%";
  }
  resultText->SetText(std::move(text));
}
