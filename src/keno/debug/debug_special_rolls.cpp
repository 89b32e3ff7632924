/*
 * Edits one static list of numbers: showing the screen copies it into the dropdowns, and saving
 * replaces it from them.
 */
#include "keno/debug/debug_special_rolls.h"

#include "foundation/audio_names.h"
#include "keno/debug/dropdown_pick.h"
#include "platform/audio.h"
#include "platform/log.h"

std::vector<int> DebugSpecialRolls::GetDebugSpecialRolls() {
  Log::Info("debugNumbers: " + std::to_string(debugNumbers.size()));
  return debugNumbers;
}

void DebugSpecialRolls::Refresh() {
  // `at` needs a stored number for every dropdown.
  for (std::size_t i = 0; i < dropdowns.size(); ++i) dropdowns[i]->SetNumber(debugNumbers.at(i));
}

void DebugSpecialRolls::OnSavePressed() {
  Audio::Play(AudioNames::ButtonTap);
  debugNumbers = DropdownPick::NumbersOf(dropdowns);
  OnClosed.Invoke();
  Hide();
}
