#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/chat_client.h"
#include "platform/ref.h"
#include "standins/chat/chat_link.h"

/// Speaks to the bundled backend's chat relay, over whatever link the dialer makes.
class RelayChatClient : public ChatClient, public Tracked {
 public:
  RelayChatClient(IChatClientListener& listener, ChatDialer dial)
      : listener(listener), dial(std::move(dial)) {}

  bool Connect(const AuthenticationValues& authentication) override;
  void Disconnect(ChatDisconnectCause cause) override;
  void Service() override;
  bool Subscribe(const std::string& channel) override;
  bool Unsubscribe(const std::string& channel) override;
  bool PublishMessage(const std::string& channel, const std::string& message) override;
  const ChatChannel* TryGetChannel(std::string_view channel) const override;

 private:
  enum class State { Disconnected, Connecting, Connected };

  bool Request(const nlohmann::json& request);
  void Send(const nlohmann::json& frame);
  /// Takes a frame in, and returns the listener's call that it leads to, if any.
  std::function<void(IChatClientListener&)> Apply(const nlohmann::json& frame);
  void Dispatch(const std::string& frame);
  void LoseConnection();

  IChatClientListener& listener;
  ChatDialer dial;
  State state = State::Disconnected;
  std::unique_ptr<ChatLink> link;
  std::optional<ChatChannel> subscription;
  std::vector<ChatDisconnectCause> unreportedCauses;
};

class RelayChatService : public ChatService {
 public:
  explicit RelayChatService(ChatDialer dial) : dial(std::move(dial)) {}
  /// Hangs up for every client that is left, while the relay is still there.
  ~RelayChatService() override;

  std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) override;

 private:
  ChatDialer dial;
  std::vector<Ref<RelayChatClient>> clients;
};
