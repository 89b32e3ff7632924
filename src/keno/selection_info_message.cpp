/*
 * Picks one of two hints, "at least" or "at most", for the regular game or for live Keno, then
 * formats it and opens the banner with it.
 */
#include "keno/selection_info_message.h"

#include <fmt/format.h>

#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "platform/text.h"
#include "protocol/live_keno_rules.h"

void SelectionInfoMessage::Show() {
  const BaseGame& game = GameHandler::Game();
  // With a minimum of 2, one pick asks for at least 2; from two picks on, the upper limit is
  // shown.
  if (game.GetPlayerPickCount() < game.minPickAmount) return instance->ShowMinimum(game.minPickAmount);
  instance->ShowMaximum(BaseGame::maxPickAmount);
}

void SelectionInfoMessage::ShowLiveKeno() { instance->ShowMinimum(protocol::kMinPicks); }

void SelectionInfoMessage::ShowLiveKenoMaxPicks(int maxPicks) { instance->ShowMaximum(maxPicks); }

void SelectionInfoMessage::ShowMinimum(int picks) {
  ShowText(fmt::format("Pick at least {} Numbers or press Quick Pick", picks));
}

void SelectionInfoMessage::ShowMaximum(int picks) { ShowText(fmt::format("Max of {} Numbers", picks)); }

void SelectionInfoMessage::ShowText(std::string text) {
  overlayText->SetText(std::move(text));
  PopupShow(true);
}
