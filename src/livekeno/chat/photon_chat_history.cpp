/*
 * Keeps the newest chat messages in memory and copies them to and from numbered objects of a
 * backend group. AddMesssagesToHistory collects messages, UploadChannelHistory stores them, and
 * LoadChannelHistory fetches them and publishes them to the channel again. A refusal for lack of
 * membership in the group leads to JoinGroup, and OnJoinedGroup then resumes the waiting call. The
 * state is static; flags, counters and timer handles keep one join and one load running at a time.
 */
#include "livekeno/chat/photon_chat_history.h"

#include <algorithm>

#include "backend/azure_server_base.h"
#include "backend/backend.h"
#include "backend/playfab_user_data.h"
#include "foundation/lerp_helper.h"
#include "foundation/routine_helper.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "platform/config.h"
#include "platform/log.h"

namespace {

constexpr int kAttempts = 5;
constexpr float kRetrySeconds = 1;

EntityKey Group() { return {.Id = PhotonChatHistory::chatGroupID(), .Type = "group"}; }

std::string PartName(int number) { return "chatHistoryPart" + std::to_string(number); }

bool IsNoMember(const PlayFabError& error) { return error.Error == PlayFabErrorCode::NotAuthorized; }

RoutineHandle RetryLater(Action attempt) {
  return RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(kRetrySeconds, std::move(attempt)));
}

}  // namespace

std::string PhotonChatHistory::chatGroupID() { return Config::Get("chat.groupID"); }

void PhotonChatHistory::AddMesssagesToHistory(const std::vector<MessageObject>& messageObjects) {
  for (const MessageObject& message : messageObjects) {
    if (!PhotonChatManager::MessageAlreadyExistsInList(chatHistory, message)) chatHistory.push_back(message);
  }
  // With room for 25, a list of 28 loses its first 3.
  if (std::ssize(chatHistory) > maxHistoryMessages) {
    chatHistory.erase(chatHistory.begin(), chatHistory.end() - maxHistoryMessages);
  }
}

void PhotonChatHistory::JoinGroup() {
  if (isJoiningToGroup) return;
  // A direct call takes the place of a scheduled retry, so that the two don't both run.
  retryJoinGroup.Stop();
  // After five failures in a row the counter is cleared: this round ends, but a later call gets
  // five new attempts.
  if (retryCounterJoinGroup >= kAttempts || !HasBackendSession()) {
    retryCounterJoinGroup = 0;
    return;
  }
  const auto onJoined = [](const ExecuteFunctionResult& result) {
    retryCounterJoinGroup = 0;
    // Cleared before the event, so that a listener which finds the membership missing can start
    // another join.
    isJoiningToGroup = false;
    OnJoinedGroup.Invoke();
    Log::Info("AddUserToGroup result = " + result.FunctionResult);
  };
  const auto onError = [](const PlayFabError& error) {
    Log::Error("AddUserToGroup Error: " + error.ErrorMessage);
    isJoiningToGroup = false;
    ++retryCounterJoinGroup;
    retryJoinGroup = RetryLater(JoinGroup);
  };
  isJoiningToGroup = true;
  AzureServerBase::CallAzureFunction(
      "AddUserToGroup", onJoined, onError,
      FunctionParameters{{"entityID", PlayFabUserData::EntityId()}, {"groupID", chatGroupID()}});
}

void PhotonChatHistory::LoadChannelHistory(std::weak_ptr<ChatClient> chatClient) {
  Log::Info("LOAD CHANNEL HISTORY " + DateTime::UtcNow().ToString("hh:mm:ss.fff"));
  if (isLoadingHistory) return;
  retryLoadChannelHistory.Stop();
  if (retryCounterLoadChannelHistory >= kAttempts || !HasBackendSession() ||
      PhotonChatManager::ReceivedAnyMessage) {
    retryCounterLoadChannelHistory = 0;
    return;
  }
  // A load that starts here also answers for the one waiting on the join, so no second listener
  // piles up.
  OnJoinedGroup.RemoveListener(loadAfterJoin);
  isLoadingHistory = true;
  // The callbacks hold the client weakly, so a pending request doesn't keep a replaced client
  // alive.
  Backend().GetObjects(Group(), {{},
                                 [chatClient](const auto& stored) { Republish(stored, chatClient); },
                                 [chatClient](const auto& error) { OnLoadError(error, chatClient); }});
}

void PhotonChatHistory::Republish(const GetObjectsResponse& stored,
                                  const std::weak_ptr<ChatClient>& chatClient) {
  retryCounterLoadChannelHistory = 0;
  isLoadingHistory = false;
  chatHistory.clear();
  // Looking up the names by number puts the parts back in the order of the upload, whatever order
  // the container has.
  for (int number = 1; number <= std::ssize(stored.Objects); ++number) {
    const auto part = stored.Objects.find(PartName(number));
    if (part == stored.Objects.end()) continue;
    std::ranges::move(MessageObject::ListFromJson(part->second.DataObject), std::back_inserter(chatHistory));
  }
  const auto client = chatClient.lock();
  if (!client) return;
  for (const MessageObject& message : chatHistory) {
    client->PublishMessage(PhotonChatManager::channelName, message.ToJson());
  }
}

void PhotonChatHistory::OnLoadError(const PlayFabError& error, const std::weak_ptr<ChatClient>& chatClient) {
  isLoadingHistory = false;
  Log::Error(error.GenerateErrorReport());
  const auto loadAgain = [chatClient] { LoadChannelHistory(chatClient); };
  // A missing membership is answered by joining instead of by the timer, and the load resumes once
  // the join succeeds.
  if (IsNoMember(error)) {
    retryCounterLoadChannelHistory = 0;
    loadAfterJoin = OnJoinedGroup.AddListener(loadAgain);
    JoinGroup();
  } else {
    ++retryCounterLoadChannelHistory;
    retryLoadChannelHistory = RetryLater(loadAgain);
  }
}

void PhotonChatHistory::UploadChannelHistory() {
  OnJoinedGroup.RemoveListener(&UploadChannelHistory);
  std::vector<SetObject> parts;
  std::span<const MessageObject> rest = chatHistory;
  for (int number = 1; number <= numberOfGroupObjects; ++number) {
    const auto part = rest.first(std::min<std::size_t>(rest.size(), numberOfMessagesPerObject));
    // Empty parts are written too, so that nothing older remains in them: 12 messages give parts
    // of 5, 5, 2, 0 and 0.
    parts.push_back({.ObjectName = PartName(number), .EscapedDataObject = MessageObject::ListToJson(part)});
    rest = rest.subspan(part.size());
  }
  const auto onError = [](const PlayFabError& error) {
    // Other failures are logged without a retry; the next upload writes the whole history again.
    if (!IsNoMember(error)) return Log::Error(error.GenerateErrorReport());
    OnJoinedGroup.AddListener(&UploadChannelHistory);
    JoinGroup();
  };
  Backend().SetObjects(Group(), parts, {{}, {}, onError});
}
