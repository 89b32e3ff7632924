/*
 * Joins a chat client to a relay in the same process by plain calls: Send hands a frame straight
 * to the core's connection, and what the relay answers waits in the inbox for Receive.
 */
#include "standins/chat/embedded_chat_link.h"

#include <deque>

namespace {

class EmbeddedChatLink : public ChatLink {
 public:
  explicit EmbeddedChatLink(server::Core& core)
      : connection(core.ConnectChat([this](server::ChatFrame frame) { inbox.push_back(std::move(frame)); })) {
  }

  void Send(std::string frame) override {
    if (!connection) return;
    connection->Receive(frame);
    // Answers already in the inbox outlive the connection.
    if (!connection->IsSignedIn()) connection.reset();
  }

  std::optional<std::string> Receive() override {
    if (inbox.empty()) return std::nullopt;
    std::string frame = *inbox.front();
    inbox.pop_front();
    return frame;
  }

  bool IsBroken() const override { return !connection; }

 private:
  // Declared before the connection, so that the relay's callback finds it from the first call
  // until the connection is destroyed.
  std::deque<server::ChatFrame> inbox;
  std::unique_ptr<server::ChatConnection> connection;
};

}  // namespace

ChatDialer EmbeddedChatDialer(server::Core& core) {
  return [&core] { return std::make_unique<EmbeddedChatLink>(core); };
}
