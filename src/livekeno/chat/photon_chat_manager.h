#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/events.h"
#include "livekeno/chat/message_object.h"
#include "platform/chat_client.h"
#include "platform/component.h"
#include "protocol/wire.h"

class ChatEntry;

enum class ChatMessagePreCannedType { greetings, goodLuck, thanks };

using EventPhotonMessages = Event<std::vector<MessageObject>>;

/// The process's connection to the chat. It stays connected in every scene, and is in the channel while the
/// live scene is active.
class PhotonChatManager : public Component, public IChatClientListener {
 public:
  /// How many rows the window holds, and how many read marks are kept.
  static constexpr int MaxMessages = 30;
  static inline const std::string channelName{protocol::kChatChannel};

  static inline Ref<PhotonChatManager> instance;
  static inline Event<> OnSubscribedToChannel;
  /// Raised with each batch once it is in the history. The player's own messages come back this way too.
  static inline EventPhotonMessages OnGetPhotonMessages;
  static inline EventInt OnSubscribersCountChanged;

  /// Since the last subscription.
  static inline bool ReceivedAnyMessage = false;
  /// None before the first chat token, and a new one with each.
  static inline std::shared_ptr<ChatClient> chatClient;

  static std::string photonApplicationID();

  static const ChatChannel* GetChannel();
  static bool IsSubscribed() { return GetChannel() != nullptr; }
  static int GetOnlineUsers() { return IsSubscribed() ? GetChannel()->subscriberCount : 0; }

  /// Any phrase of a `ChatMessagePreCannedType`; empty for another number.
  static std::string GetPreCannedMessage(int type);
  static bool MessageAlreadyExistsInList(const std::vector<MessageObject>& messageList,
                                         const MessageObject& messageToCheck);

  /// The short ids of the messages that the player saw last, oldest first.
  static std::vector<std::string> ReadMessageIds();
  static void SetReadMessageIds(std::span<const std::string> ids);
  static void AddReadMessageIds(const std::vector<ChatEntry*>& messages);

  /// Connects anew, or asks for the chat token that this takes.
  void InitClient();
  void SendMassage(const MessageObject::Part& messageString, const MessageObject::Part& emoteMessage);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool isPaused) override;
  void OnDestroy() override;

  void OnConnected() override;
  void OnDisconnected(ChatDisconnectCause cause) override;
  void OnSubscribed(const std::string& channel) override;
  void OnUnsubscribed(const std::string& channel) override;
  void OnUserSubscribed(const std::string& channel, const std::string& user) override;
  void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override;

  void OnSceneChanged();
  void ReconnectWhenDue();
  Routine Reconnect(ChatDisconnectCause cause);
  void ResetTimers() { reConnectTimer = notConnectedTimer = 0; }

  AuthenticationValues authentication;
  float reConnectTimer = 1;     // since the last attempt
  float notConnectedTimer = 0;  // in the live scene without the channel
};
