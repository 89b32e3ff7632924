/*
 * Shows a finished draw's numbers and keeps the countdown to the next draw current. `Init` looks
 * the numbers up in the handler's cache; if they are missing, the list stays empty, and that is
 * the sign for the listener to try again when the draw requests finish.
 */
#include "livekeno/winning_numbers_break_screen.h"

#include <fmt/format.h>

#include "livekeno/live_keno_drawn_number.h"
#include "livekeno/live_keno_handler.h"
#include "platform/log.h"
#include "platform/text.h"

void WinningNumbersBreakScreen::OnEnable() {
  ListenWhileEnabled(LiveKenoHandler::OnAllDrawRequestsFinished, [this] {
    if (mostRecentWinningNumbers.empty()) InitNumbers();
  });
}

void WinningNumbersBreakScreen::Init(int drawID) {
  shownDrawID = drawID;
  lastWinningNumbersHeader->SetText(fmt::format("Draw <color=#00f3ff>#{}</color> Winning Numbers", drawID));
  ShowTimer();
  Log::Info(fmt::format("LastDrawID is: {}", drawID));
  Object().SetActive(true);
  InitNumbers();
}

void WinningNumbersBreakScreen::ShowTimer() const {
  nextDrawTimerText->SetText("<color=#00f5ff>" + LiveKenoHandler::RemainingTime(false) + "</color>");
}

void WinningNumbersBreakScreen::InitNumbers() {
  // A reveal still running from an earlier call would go on writing to the same views.
  initNumbers.Stop();
  const auto cached = LiveKenoHandler::drawNumbersSets.find(shownDrawID);
  if (cached == LiveKenoHandler::drawNumbersSets.end()) {
    mostRecentWinningNumbers.clear();
    numberHolder->SetActive(false);
    return Log::Info("should never happen, make sure to always have the sets ready");
  }
  mostRecentWinningNumbers = cached->second;
  // The exchange uses the flag up: one lookup that finds its numbers skips the animation, and
  // later ones animate again. A failed lookup returns earlier and leaves the flag set.
  initNumbers = StartRoutine(ShowNumbers(!std::exchange(fromOffFocus, false)));
}

Routine WinningNumbersBreakScreen::ShowNumbers(bool animate) {
  for (LiveKenoDrawnNumber* view : lastWinningNumbers) view->Hide();
  if (animate) {
    co_await Seconds{1};
  } else {
    Log::Info("Show numberHolder winningNumbersBreakScreen");
  }
  numberHolder->SetActive(true);
  for (std::size_t i = 0; i < lastWinningNumbers.size(); ++i) {
    // `at` throws if the draw has fewer numbers than there are views.
    lastWinningNumbers[i]->Init(mostRecentWinningNumbers.at(i), animate);
    if (animate) co_await Seconds{0.05f};
  }
}
