#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"

struct KeyboardOptions {
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  ///< Zero for the keyboard's own.
  bool secret = false;     ///< Shown as dots.
  /// Given a typed character, returns the one to insert, or zero to refuse it.
  std::function<char32_t(const std::string& text, char32_t typed)> filter;
};

/// One use of the keyboard, from opening to closing.
struct KeyboardSession {
  enum class Status { Visible, Done, Canceled, LostFocus };

  /// The markup that shows a typed text: literally, or as dots.
  static std::string Shown(std::string_view text, bool secret);

  KeyboardOptions options;
  std::string text;
  Status status = Status::Visible;
  Event<> onTextChanged;
  Event<Status> onClosed;
};

/// The on-screen keyboard, which on a desktop is an input bar over the screen: one line, typed at its end.
class Keyboard {
 public:
  /// Raised when the keyboard opens or closes, or its text changes.
  static inline Event<> OnChanged;

  /// A session that is still open loses the focus.
  static std::shared_ptr<KeyboardSession> Open(KeyboardOptions options);
  /// Nothing while the keyboard is closed.
  static const KeyboardSession* Current();

  static void Type(std::string_view text);
  static void Backspace();
  static void Close(KeyboardSession::Status status);
};
