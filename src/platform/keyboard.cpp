/*
 * Keeps the one open session, edits its text at the end and tells the listeners of each change.
 * Opening ends the session before it, and closing detaches the session before anyone hears of it,
 * so listeners find the state already settled.
 */
#include "platform/keyboard.h"

#include "platform/rich_text.h"
#include "platform/utf8.h"

namespace {

constexpr int kLongestText = 500;

std::shared_ptr<KeyboardSession> current;

void AnnounceText() {
  const auto session = current;  // a listener may close the keyboard
  session->onTextChanged.Invoke();
  Keyboard::OnChanged.Invoke();
}

}  // namespace

std::shared_ptr<KeyboardSession> Keyboard::Open(KeyboardOptions options) {
  Close(KeyboardSession::Status::LostFocus);
  if (options.characterLimit <= 0) options.characterLimit = kLongestText;
  auto session = current = std::make_shared<KeyboardSession>();
  // Takes the text before the options are moved away in the next statement.
  session->text = Utf8::Truncate(options.text, options.characterLimit);
  session->options = std::move(options);
  OnChanged.Invoke();
  return session;
}

const KeyboardSession* Keyboard::Current() { return current.get(); }

void Keyboard::Type(std::string_view text) {
  if (!current) return;
  const KeyboardOptions& options = current->options;
  // The limit counts characters, not bytes: an "é" is one, though it takes two bytes in UTF-8.
  auto length = static_cast<int>(Utf8::Length(current->text));
  for (char32_t character : Utf8::Decode(text)) {
    if (length >= options.characterLimit) break;
    // Control characters are dropped, line breaks among them, so a pasted "a", line break, "b"
    // becomes "ab".
    if (character < ' ' || character == 0x7f) continue;
    // The filter sees the text with the characters already accepted from this same call.
    if (options.filter) character = options.filter(current->text, character);
    if (character == 0) continue;
    current->text += Utf8::Encode(character);
    ++length;
  }
  AnnounceText();
}

void Keyboard::Backspace() {
  if (!current || current->text.empty()) return;
  current->text = Utf8::Truncate(current->text, Utf8::Length(current->text) - 1);
  AnnounceText();
}

void Keyboard::Close(KeyboardSession::Status status) {
  // With `current` empty before the listeners run, a listener that calls Close again returns at
  // once, and the session is closed only once. The local reference keeps it alive meanwhile.
  const auto session = std::exchange(current, nullptr);
  if (!session) return;
  session->status = status;
  OnChanged.Invoke();
  session->onClosed.Invoke(status);
}

std::string KeyboardSession::Shown(std::string_view text, bool secret) {
  return secret ? Utf8::Encode(std::u32string(Utf8::Length(text), U'•')) : RichText::Literal(text);
}
