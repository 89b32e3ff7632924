/*
 * Looks up what a catch count pays, and keeps the panel's rows in step with the picks and the bet.
 * The static lookups go through TableOf, which prefers the panel's own tables and falls back on
 * those of PaytableOf. On the panel's side, events lead to PaytableUpdate, which refills the rows
 * through ShowRows; a landed ball leads to HighlightWinBracket, which finds its row in the index
 * that ShowRows built.
 */
#include "keno/paytable.h"

#include <algorithm>
#include <limits>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "keno/base_game.h"
#include "keno/cash_logic.h"
#include "keno/game_handler.h"
#include "keno/mode_paytables.h"
#include "keno/number_field.h"
#include "keno/paytable_item.h"
#include "keno/rules_popup.h"
#include "livekeno/edit_tickets_overlay.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace {

/// What a round pays must not depend on a panel being in the scene.
const IPaytable& TableOf(GameModeType mode) {
  // Testing the instance here keeps GetPaytable from logging on every lookup made without a panel.
  const IPaytable* table = Paytable::instance ? Paytable::GetPaytable(mode) : nullptr;
  return table ? *table : PaytableOf(mode);
}

}  // namespace

const IPaytable* Paytable::GetPaytable(GameModeType type) {
  if (!instance) {
    Log::Info("instance not set");
    return nullptr;
  }
  const auto found = std::ranges::find(instance->allPaytables, type, &StandardPaytable::Type);
  return found == instance->allPaytables.end() ? nullptr : *found;
}

const CatchMap& Paytable::GetActivePaytable(int currPick, bool liveKeno) {
  return TableOf(liveKeno ? GameModeType::LiveKeno : GameHandler::Game().type).GetPaytable(currPick);
}

// The count is valid when its Live Keno table has an entry for catching every pick.
bool Paytable::IsValidPick(int currPick) { return GetActivePaytable(currPick, true).contains(currPick); }

double Paytable::GetSpecialWinMultiplier(int matches) {
  return TableOf(GameHandler::Game().type).GetSpecialWinMultiplier(matches);
}

int Paytable::GetLowestNeededHitCount(int currPick) {
  const CatchMap& wins = GetActivePaytable(currPick, false);
  // Skips an entry for zero catches: a table paying on 0, 5 and 6 gives 5. When nothing above 0
  // pays, the largest int is a threshold that no real hit count reaches.
  const auto lowest = wins.upper_bound(0);
  return lowest == wins.end() ? std::numeric_limits<int>::max() : lowest->first;
}

void Paytable::OnEnable() {
  ListenWhileEnabled(NumberField::OnHighlightWinBracket, &Paytable::HighlightWinBracket);
  ListenWhileEnabled(CashLogic::OnHighlightWinBracket, &Paytable::HighlightWinBracket);
  ListenWhileEnabled(BaseGame::OnResetPaytableColor, &Paytable::ResetPaytableColor);
  // The panel may have started before the mode's game had been loaded.
  ListenWhileEnabled(BaseGame::OnGameLoadedAndReady, &Paytable::PaytableUpdate);
  ListenWhileEnabled(BaseGame::OnPaytableUpdate, &Paytable::PaytableUpdate);
  ListenWhileEnabled(CashLogic::OnPaytableUpdate, &Paytable::PaytableUpdate);
  ListenWhileEnabled(EditTicketsOverlay::OnPaytableUpdate, &Paytable::PaytableUpdate);
}

void Paytable::OnPaytablePressed() {
  if (BaseGame::IsGameActive) return;
  Audio::Play(AudioNames::ButtonTap);
  RulesPopup::Show(RulesPopup::TabModes::Paytables);
}

void Paytable::PaytableUpdate() {
  if (isLiveKeno) {
    const int picks = editTicketsOverlay->GetCurrentPickCount();
    return ShowRows(GetActivePaytable(picks, true), 1);
  }
  const BaseGame* game = GameHandler::activeGame.Get();
  // Without a running game the empty table hides every row.
  if (!game) return ShowRows({}, 1);
  // In a bonus game the rows show the multiplied wins: a bet of 5 at 2x gives a factor of 10, so a
  // table value of 3 appears as 30.
  const double multiplier = game->IsBonusGameActive() ? game->GetBonusGameWinMultiplier() : 1;
  ShowRows(GetActivePaytable(game->GetPlayerPickCount(), false),
           GlobalsAccessor::BetIncrement() * multiplier);
}

void Paytable::ShowRows(const CatchMap& wins, double factor) {
  // Entries left from another pick count would light the wrong row.
  matchesToIndex.clear();
  std::size_t row = 0;
  for (const auto& [hits, value] : wins) {
    // `at` throws if the table has more entries than the panel has rows, which also keeps the
    // unchecked accesses below in range.
    paytableItems.at(row)->Show();
    paytableItems[row]->Init(hits, value * factor, isLiveKeno);
    // The map runs in ascending order, so wins on 3, 4 and 5 catches take rows 0, 1 and 2.
    matchesToIndex[hits] = row++;
  }
  while (row < paytableItems.size()) paytableItems[row++]->Hide();
  ResetPaytableColor();
}

void Paytable::HighlightWinBracket(int matches) {
  // A count that pays nothing has no entry, and then every row is reset.
  const auto lit = matchesToIndex.find(matches);
  // A row that stays lit is left alone, so that its highlight does not start anew with every ball.
  for (std::size_t row = 0; row < paytableItems.size(); ++row) {
    if (lit != matchesToIndex.end() && lit->second == row) {
      paytableItems[row]->HighlightItem();
    } else {
      paytableItems[row]->ResetItem();
    }
  }
}

void Paytable::ResetPaytableColor() {
  for (PaytableItem* item : paytableItems) item->ResetItem();
}
