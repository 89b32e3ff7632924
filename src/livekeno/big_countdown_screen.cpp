/*
 * Shows the time left until the next draw, and plays a sound and raises `onTick` whenever the
 * whole second changes.
 */
#include "livekeno/big_countdown_screen.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "livekeno/live_keno_handler.h"
#include "platform/audio.h"
#include "platform/text.h"

void BigCountdownScreen::Init() {
  drawIDDescription->SetText(fmt::format("Draw #{} Starts in", LiveKenoHandler::nextDrawID));
  remainingSecondsText->SetText(LiveKenoHandler::RemainingTime(true));
  // Set before the first update, so that the second already on screen doesn't tick. The cast drops
  // fractions: 9.9 and 9.1 are both 9, and the tick comes below 9.
  countdown = static_cast<int>(LiveKenoHandler::RemainingTimeDouble());
  Object().SetActive(true);
}

void BigCountdownScreen::OnUpdate() {
  remainingSecondsText->SetText(LiveKenoHandler::RemainingTime(true));
  const int seconds = static_cast<int>(LiveKenoHandler::RemainingTimeDouble());
  if (std::exchange(countdown, seconds) == seconds) return;
  Audio::Play(AudioNames::live_countdown);
  onTick.Invoke();
}
