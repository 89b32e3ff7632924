/*
 * Previews a typed name without its emoji, and marks the outcome by the colour of the text.
 * OnCreate has to save the original colour first, because both OnSuccess and OnFailure go back to
 * it.
 */
#include "lobby/profile/qb_edit_user_name.h"

#include "foundation/globals_accessor.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace {

/// Pictographs, flags and skin tones, and the joiners, selectors and keycaps that combine them.
bool IsEmoji(char32_t c) {
  // A red heart is often 0x2764 followed by 0xfe0f, and both are removed. The range from 0x2300
  // also takes plain symbols, such as box-drawing lines.
  return (c >= 0x1f000 && c <= 0x1faff) || (c >= 0x2300 && c <= 0x2bff) || (c >= 0xe0020 && c <= 0xe007f) ||
         c == 0x200d || c == 0x20e3 || c == 0xfe0f;
}

}  // namespace

std::string QBEditUserName::CheckNameForLength(std::string_view name) {
  return Utf8::Truncate(name, MaxNameLength);
}

void QBEditUserName::OnCreate() { savedColor = nameHolder->color; }

void QBEditUserName::UpdateDisplayName(std::string_view newDisplayName) const {
  spinner->SetActive(true);
  // Decoded first, because one emoji spans several bytes in UTF-8.
  std::u32string characters = Utf8::Decode(newDisplayName);
  std::erase_if(characters, IsEmoji);
  // Just the name is made literal, so the sprite tag after it still works.
  nameHolder->SetText(RichText::Literal(Utf8::Encode(characters)) + " <sprite=17>");
}

void QBEditUserName::OnSuccess() const {
  GlobalsAccessor::SetChangedDisplayName(true);
  Log::Info("Set new name in Playfab!");
  nameHolder->color = savedColor;
}

void QBEditUserName::OnFailure() {
  Log::Info("Set new name in Playfab failed!");
  nameHolder->SetText("Invalid username!");
  nameHolder->color = Color::Red();
  ScheduleCall(2, [this] { nameHolder->color = savedColor; });
}
