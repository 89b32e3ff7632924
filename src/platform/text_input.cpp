/*
 * Passes text between the field and a keyboard session: Select opens one with the present text,
 * and its changes come back through SetText, which updates the label and tells the listeners.
 */
#include "platform/text_input.h"

#include "platform/scene_object.h"
#include "platform/text.h"

void TextInput::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Show();
  onValueChanged.Invoke(text);
}

void TextInput::Select() {
  if (!interactable || session) return;
  session = Keyboard::Open({.text = text,
                            .placeholder = placeholder ? RichText::Plain(placeholder->GetText()) : "",
                            .characterLimit = characterLimit,
                            .secret = secret,
                            .filter = filter});
  session->onTextChanged.AddListener(this, [this] { SetText(session->text); });
  session->onClosed.AddListener(this, &TextInput::OnKeyboardClosed);
  onSelect.Invoke();
}

void TextInput::SetInteractable(bool value) {
  interactable = value;
  if (!value) ReleaseKeyboard();
}

void TextInput::OnKeyboardClosed(KeyboardSession::Status status) {
  // The session is cleared first, so a listener can open the keyboard again from the event;
  // `closed` keeps the old one alive meanwhile.
  const auto closed = std::exchange(session, nullptr);
  // The options still hold the text from the opening, and restoring it raises onValueChanged if it
  // differs.
  if (status == KeyboardSession::Status::Canceled) SetText(closed->options.text);
  onKeyboardClosed.Invoke(status);
}

void TextInput::ReleaseKeyboard() {
  if (session) Keyboard::Close(KeyboardSession::Status::LostFocus);
}

void TextInput::Show() {
  label->SetText(KeyboardSession::Shown(text, secret));
  if (placeholder) placeholder->Object().SetActive(text.empty());
}
