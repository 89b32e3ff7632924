/*
 * Lets the player type a new display name, and shows it at once while the backend decides.
 * EditButtonPressed opens the keyboard, OnUpdate polls it until it closes, and UpdateDisplayName
 * checks the text and sends it off. OnAccepted or OnRefused then settles the colour and the
 * spinner. ResetName goes back to the saved name, so the text on screen is provisional until
 * PlayFabUserData has taken it over.
 */
#include "lobby/profile/edit_name.h"

#include <cctype>

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "platform/audio.h"
#include "platform/bad_word_filter.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace {

/// Also finds a word whose letters are spread out by other characters.
bool IsOffensive(const std::string& name) {
  // "b.a.d" is reduced to "bad". Bytes from 0x80 up go too, so accented letters and other
  // non-ASCII characters count as separators.
  std::string letters = name;
  std::erase_if(letters, [](unsigned char c) { return c >= 0x80 || !std::isalnum(c); });
  return BadWordFilter::Contains(name) || BadWordFilter::Contains(letters);
}

}  // namespace

std::string EditName::CheckNameForLength(std::string_view name) {
  return Utf8::Truncate(name, MaxNameLength);
}

void EditName::ShowName(Text& text, std::string_view name, Color color) {
  text.SetText(RichText::Literal(CheckNameForLength(name)));
  text.color = color;
}

void EditName::OnEnable() { ResetName(); }

void EditName::OnDisable() {
  CancelScheduledCalls();  // the text may be showing another player by then
  spinner->SetActive(false);
}

void EditName::ResetName() const { ShowName(*nameHolder, PlayFabUserData::DisplayName()); }

void EditName::EditButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  touchblocker->SetActive(true);
  // A reset left over from a refused name could otherwise overwrite the text during this edit.
  CancelScheduledCalls();
  ResetName();
  keyboard = Keyboard::Open({.text = PlayFabUserData::DisplayName(), .characterLimit = MaxNameLength});
}

void EditName::OnUpdate() {
  if (!keyboard || keyboard->status == KeyboardSession::Status::Visible) return;
  // Taking the session out of the field first means that its result is handled once, not again on
  // the next frame.
  const std::shared_ptr<KeyboardSession> closed = std::exchange(keyboard, nullptr);
  // A keyboard closed in some other way changes no name and just lifts the touch blocker.
  if (closed->status == KeyboardSession::Status::Done) UpdateDisplayName(closed->text);
  touchblocker->SetActive(false);
}

void EditName::UpdateDisplayName(const std::string& newDisplayName) {
  spinner->SetActive(true);
  ShowName(*nameHolder, newDisplayName);
  if (IsOffensive(newDisplayName)) {
    Log::Info("Bad word filter alert!");
    // Refused before the event and the request, so an offensive name is never sent from here.
    return OnRefused();
  }
  // A name made of "Player #" and the player's own id does not count as a change.
  if (newDisplayName != "Player #" + PlayFabUserData::PlayFabId) GlobalsAccessor::SetHasChangedUsername(true);
  OnEditUserName.Invoke();
  PlayFabUserData::UpdateDisplayName(newDisplayName, Owner(this).Bind([this] { OnAccepted(); }),
                                     Owner(this).Bind([this] { OnRefused(); }));
}

void EditName::OnAccepted() const {
  Log::Info("Set new name in PLayfab!");
  if (IsLive()) nameHolder->color = Color::Black();  // until the profile shows the new name, right after this
  spinner->SetActive(false);
}

void EditName::OnRefused() {
  Log::Info("Set new name in PLayfab failed!");
  if (!IsLive()) return;
  nameHolder->color = Color::Red();
  nameHolder->SetText("Invalid username!");
  // The saved name returns after two seconds, unless disabling or a new edit cancels the call.
  ScheduleCall(2, [this] { ResetName(); });
  spinner->SetActive(false);
}
