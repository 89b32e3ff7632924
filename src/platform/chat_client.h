#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ChatDisconnectCause {
  None,
  DisconnectByClientLogic,
  /// The relay could not be reached.
  ExceptionOnConnect,
  /// The relay refused the player's id or chat token.
  CustomAuthenticationFailed,
  /// The connection broke, or the relay closed it.
  Exception,
};

std::string_view ToString(ChatDisconnectCause cause);

struct AuthenticationValues {
  std::string username;  ///< The player's backend id.
  std::string token;     ///< From `BackendClient::GetPhotonAuthenticationToken`.
};

struct ChatChannel {
  std::string name;
  /// The players in the channel, this one included.
  int subscriberCount = 0;
};

/// What a chat client reports, always from within its `Service`. A callback may destroy the client.
class IChatClientListener {
 public:
  virtual ~IChatClientListener() = default;

  virtual void OnConnected() = 0;
  /// Ends every `Connect` that returned true, whether or not it got through.
  virtual void OnDisconnected(ChatDisconnectCause cause) = 0;
  virtual void OnSubscribed(const std::string& channel) = 0;
  virtual void OnUnsubscribed(const std::string& channel) = 0;
  virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
  virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
  /// Oldest first: the recent history right after subscribing, then all that is published, by this player
  /// too.
  virtual void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                             const std::vector<std::string>& messages) = 0;
};

/// A connection to the chat relay. An operation that returns false has done nothing.
class ChatClient {
 public:
  /// Hangs up without a callback.
  virtual ~ChatClient() = default;

  /// False while connecting or connected.
  virtual bool Connect(const AuthenticationValues& authentication) = 0;
  /// Does nothing unless connecting or connected.
  virtual void Disconnect(ChatDisconnectCause cause) = 0;
  /// To be called once a frame.
  virtual void Service() = 0;

  // Each is false unless connected. What the relay refuses, such as a banned player's message, is logged.
  virtual bool Subscribe(const std::string& channel) = 0;
  virtual bool Unsubscribe(const std::string& channel) = 0;
  virtual bool PublishMessage(const std::string& channel, const std::string& message) = 0;

  /// Null unless subscribed to that channel.
  virtual const ChatChannel* TryGetChannel(std::string_view channel) const = 0;
};

/// Makes chat clients. A service; once it is gone, a client is good for nothing but being destroyed.
class ChatService {
 public:
  virtual ~ChatService() = default;

  virtual std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) = 0;
};
