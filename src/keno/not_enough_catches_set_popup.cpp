/*
 * Fills the popup with the current game's least pick count and handles its two buttons, one of
 * which asks for a quick pick by an event before closing.
 */
#include "keno/not_enough_catches_set_popup.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "platform/audio.h"
#include "platform/text.h"

// Needs both the popup's instance and a current game.
void NotEnoughCatchesSetPopup::Show() {
  instance->InternalShow();
  instance->Init();
}

void NotEnoughCatchesSetPopup::Init() {
  const int minimum = GameHandler::Game().minPickAmount;
  // A minimum of 3 reads "3 Catches", and 1 reads "1 Catch".
  infoText->SetText(
      fmt::format("The current gamemode requires a minimum catch amount of <color={}>{} {}</color>.",
                  colorCodeHotPink, minimum, minimum > 1 ? "Catches" : "Catch"));
}

void NotEnoughCatchesSetPopup::OnAutoPickPressed() {
  Audio::Play(AudioNames::ButtonTap);
  OnAutoPickButtonPressed.Invoke();
  Hide();
}

void NotEnoughCatchesSetPopup::OnSelectPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Hide();
}
