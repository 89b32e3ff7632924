#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// One attempt at a line to the chat relay, carrying JSON texts. It starts to open when it is made, and hangs
/// up when it is destroyed.
class ChatLink {
 public:
  virtual ~ChatLink() = default;

  /// A frame sent before the line is open waits for it.
  virtual void Send(std::string frame) = 0;
  /// The next frame that has arrived, without waiting.
  virtual std::optional<std::string> Receive() = 0;
  /// The line has failed or was closed. Frames that came before may still be there to receive.
  virtual bool IsBroken() const = 0;
};

using ChatDialer = std::function<std::unique_ptr<ChatLink>()>;
