#pragma once

#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/pointer_target.h"

class Text;

/// A one-line field that opens the keyboard when tapped and shows what is typed.
class TextInput : public PointerTarget {
 public:
  Text* label = nullptr;
  Text* placeholder = nullptr;  ///< Optional; shown while the field is empty.
  int characterLimit = 0;
  bool secret = false;
  decltype(KeyboardOptions::filter) filter;

  Event<> onSelect;
  Event<std::string> onValueChanged;
  /// Raised when the keyboard closes, with how. A cancelled edit has been undone by then.
  Event<KeyboardSession::Status> onKeyboardClosed;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// Opens the keyboard, as a tap does.
  void Select();

  bool TakesPresses() const override { return true; }
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value);

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { ReleaseKeyboard(); }
  void OnTap(const PointerEvent&) override { Select(); }
  void OnKeyboardClosed(KeyboardSession::Status status);
  void ReleaseKeyboard();
  void Show();

  std::string text;
  std::shared_ptr<KeyboardSession> session;
  bool interactable = true;
};
