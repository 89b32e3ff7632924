#pragma once

#include <memory>
#include <string>
#include <vector>

#include "livekeno/chat/message_object.h"
#include "platform/event.h"
#include "platform/routine.h"

class ChatClient;
struct GetObjectsResponse;
struct PlayFabError;

/// The newest messages, and their copy in the objects of a backend group. Whoever sends a message uploads
/// them, and whoever finds the channel empty publishes them again.
class PhotonChatHistory {
 public:
  static constexpr int numberOfGroupObjects = 5;
  static constexpr int numberOfMessagesPerObject = 5;
  static constexpr int maxHistoryMessages = numberOfGroupObjects * numberOfMessagesPerObject;

  static inline Event<> OnJoinedGroup;
  /// Oldest first.
  static inline std::vector<MessageObject> chatHistory;

  static std::string chatGroupID();

  static void JoinGroup();
  /// Does nothing once the channel has delivered a message.
  static void LoadChannelHistory(std::weak_ptr<ChatClient> chatClient);
  static void UploadChannelHistory();
  static void AddMesssagesToHistory(const std::vector<MessageObject>& messageObjects);
  static void ClearHistory() { chatHistory.clear(); }

 private:
  static void Republish(const GetObjectsResponse& stored, const std::weak_ptr<ChatClient>& chatClient);
  static void OnLoadError(const PlayFabError& error, const std::weak_ptr<ChatClient>& chatClient);

  static inline bool isJoiningToGroup = false;
  static inline bool isLoadingHistory = false;
  static inline RoutineHandle retryJoinGroup;
  static inline RoutineHandle retryLoadChannelHistory;
  static inline int retryCounterJoinGroup = 0;
  static inline int retryCounterLoadChannelHistory = 0;
  static inline ListenerId loadAfterJoin = ListenerId::None;
};
