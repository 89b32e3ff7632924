#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// One JSON text on its way to a peer; a broadcast shares it among all of them.
using ChatFrame = std::shared_ptr<const std::string>;
/// Queues a frame for the peer. It must not call back into the core.
using ChatSink = std::function<void(ChatFrame)>;

/// One peer's line to the chat relay. Destroying it hangs up, and must come before the core's end.
class ChatConnection {
 public:
  virtual ~ChatConnection() = default;

  /// Acts on a frame from the peer; a bad one is answered with an error frame.
  virtual void Receive(std::string_view frame) = 0;

  /// A peer that is not signed in after its first frame is to be hung up on.
  virtual bool IsSignedIn() const = 0;
};

}  // namespace server
