/*
 * Gives each dropped number to the next ball in the tray, starting over when the balls run out.
 */
#include "keno/number_draw_holder.h"

#include "keno/base_game.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/drawn_number.h"

void NumberDrawHolder::OnEnable() {
  ListenWhileEnabled(BaseGame::OnDropNumber, &NumberDrawHolder::InitializeNumberDrop);
  ListenWhileEnabled(BonusGameStartOverlay::OnPrepareBonusGameUI, &NumberDrawHolder::ClearNumbers);
}

void NumberDrawHolder::InitializeNumberDrop(int number, int state, bool /*right*/) {
  GetNextNumber().Init(number, static_cast<SpecialState>(state));
}

DrawnNumber& NumberDrawHolder::GetNextNumber() {
  // With 20 balls, the 21st number hides them all and takes the first.
  if (currNumberIndex >= drawnNumbers.size()) {
    ClearNumbers();
    currNumberIndex = 0;
  }
  return *drawnNumbers.at(currNumberIndex++);
}

// Leaves currNumberIndex as it is; GetNextNumber sets it back.
void NumberDrawHolder::ClearNumbers() {
  for (DrawnNumber* ball : drawnNumbers) ball->HideNumber();
}
