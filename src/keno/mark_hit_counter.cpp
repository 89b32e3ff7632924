/*
 * Keeps two counters up to date by events. The mark events carry no number, so the pick count is
 * read from the current game, while the catch count comes with its event.
 */
#include "keno/mark_hit_counter.h"

#include <algorithm>

#include "keno/base_game.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_handler.h"
#include "keno/number_field.h"
#include "platform/text.h"

void MarkHitCounter::OnEnable() {
  ListenWhileEnabled(NumberField::OnNewCatchTriggered, &MarkHitCounter::RefreshHitCounter);
  ListenWhileEnabled(GameHandler::OnResetHitCounter, &MarkHitCounter::RefreshHitCounter);
  ListenWhileEnabled(BaseGame::OnMarksUpdated, &MarkHitCounter::MarksUpdated);
  ListenWhileEnabled(GameHandler::OnMarksUpdated, &MarkHitCounter::MarksUpdated);
  ListenWhileEnabled(GameBottomUI::OnMarksUpdated, &MarkHitCounter::MarksUpdated);
}

void MarkHitCounter::MarksUpdated() {
  markText->SetText(std::to_string(GameHandler::Game().GetPlayerPickCount()));
}

// Negative counts show as zero: -1 gives "0" and 5 gives "5".
void MarkHitCounter::RefreshHitCounter(int newHits) {
  hitText->SetText(std::to_string(std::max(newHits, 0)));
}
