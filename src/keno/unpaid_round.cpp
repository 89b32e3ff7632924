/*
 * Stores an unfinished round as one line of text and settles it later. `PaySaved` loads the line,
 * clears it, plays the free games that are still owed, and grants the sum as coins. `Save` and
 * `Load` must keep the same field order, with the picks last because their number isn't stored.
 */
#include "keno/unpaid_round.h"

#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/globals_accessor.h"
#include "foundation/qb_player_prefs.h"
#include "keno/keno_dizovezuz_max.h"
#include "keno/keno_triple_trouble.h"
#include "keno/mode_paytables.h"
#include "keno/number_picker.h"
#include "lobby/got_coins_overlay.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

constexpr std::string_view kKey = "KENO_ROUND_ON_HOLD";

std::optional<UnpaidRound> Load() {
  std::istringstream text(QBPlayerPrefs::GetString(kKey));
  UnpaidRound round;
  std::string modeName;
  text >> modeName >> round.betValue >> round.betIncrement >> round.credits >> round.freeGames >>
      round.multiplier;
  const std::optional<GameModeType> mode = GameModeFromName(modeName);
  // This check has to come before the picks are read, since that loop ends by putting the stream
  // into a failed state.
  if (!text || !mode) return std::nullopt;
  round.mode = *mode;
  for (int pick = 0; text >> pick;) round.picks.push_back(pick);
  return round;
}

std::vector<int> Draw(int amount) { return NumberPicker::ShuffleNumbers(1, BaseGame::numberRange, amount); }

double NewMultiplier(GameModeType mode) {
  if (mode == GameModeType::DizovezuzMax) return KenoDizovezuzMax::DrawMultiplier();
  return PaytableOf(mode).GetBonusGameMultiplier();
}

}  // namespace

void UnpaidRound::Save() const {
  QBPlayerPrefs::SetString(kKey, fmt::format("{} {} {} {} {} {} {}", ToString(mode), betValue, betIncrement,
                                             credits, freeGames, multiplier, fmt::join(picks, " ")));
}

void UnpaidRound::Clear() { QBPlayerPrefs::SetString(kKey, ""); }

void UnpaidRound::PaySaved() {
  const std::optional<UnpaidRound> round = Load();
  if (!round) return;
  // Cleared before the grant, so that a second call finds nothing left to pay.
  Clear();
  // Credits become coins here: 12 saved credits and 8 from free games, at a `betValue` of 0.25,
  // grant 5 coins.
  const double coins = (round->credits + round->PlayFreeGames()) * round->betValue;
  if (coins > 0) GotCoinsOverlay::Grant(coins, CashEarnedType::Gameplay);
}

double UnpaidRound::PlayFreeGames() const {
  constexpr int kDevils = KenoTripleTrouble::devilAmount;
  // A multiplier of 0 was not settled yet, so one is drawn here, once for all the free games. With
  // a `betIncrement` of 2 and a multiplier of 3, a payout of 5 adds 30 credits.
  const double factor = betIncrement * (multiplier > 0 ? multiplier : NewMultiplier(mode));
  double total = 0;
  for (int game = 0; game < freeGames; ++game) {
    const std::vector<int> draw = Draw(BaseGame::computerRolls);
    total += factor *
             PaytableOf(mode).Payout(static_cast<int>(picks.size()), NumberPicker::CountMatches(picks, draw));
    // The extra credits need every one of the separately drawn numbers to be in the game's draw,
    // and are added outside `factor`.
    if (mode == GameModeType::TripleTrouble && NumberPicker::CountMatches(Draw(kDevils), draw) == kDevils) {
      total += KenoTripleTrouble::kExtraCredits;
    }
  }
  return total;
}
