/*
 * Connects to the chat service, subscribes to the channel during the live scene, and links it with
 * the chat window and the history. A token leads to InitClient, the connection to OnConnected, and
 * the subscription to OnSubscribed, which shows the window and schedules the history load.
 * Incoming payloads are parsed in OnGetMessages, stored in the history and then announced through
 * OnGetPhotonMessages; outgoing ones come from the window's event. OnUpdate services the client
 * and makes new attempts while the live scene lacks the channel. ReceivedAnyMessage tells the
 * history load whether the channel has delivered something.
 */
#include "livekeno/chat/photon_chat_manager.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/format.h>

#include "backend/playfab_user_data.h"
#include "foundation/lerp_helper.h"
#include "foundation/player_pref_keys.h"
#include "foundation/singleton.h"
#include "livekeno/chat/chat_entry.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/chat/photon_chat_history.h"
#include "lobby/loader.h"
#include "platform/config.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

const PlayerPrefKey& kReadMarksKey = PlayerPrefKeys::READ_CHAT_MESSAGES;

// Without the channel, attempts come quickly at first and then slowly.
constexpr float kEagerSeconds = 20;
constexpr float kEagerPause = 2;
constexpr float kPatientPause = 10;
constexpr float kTokenWait = 2;

constexpr float kReconnectDelay = 1;
/// Time for the channel to deliver what it holds, before it counts as empty.
constexpr float kHistoryDelay = 0.5f;

/// By `ChatMessagePreCannedType`.
constexpr std::array<std::array<std::string_view, 10>, 3> kPhrases{{
    {"Hello!", "Hi", "How're you?", "Great to see you!", "How's it going?", "Welcome", "What's up?", "Hey!",
     "Howdy", "What's happening?"},
    {"Good luck!", "Best of luck!", "Fingers crossed!", "Sending good vibes", "Wishing you luck",
     "All the best!", "You'll do great", "Break a leg!", "Remember me when you're famous!", "Knock on wood!"},
    {"Thank you!", "Thanks a lot", "Much appreciated!", "Many thanks", "Thanks everyone!", "Much obliged",
     "Thank you kindly", "Thanks a million!", "I owe you one", "TY"},
}};

bool InLiveScene() {
  return SceneManager::ActiveSceneName() == Loader::SceneName(Loader::LoadTarget::LiveGame);
}

}  // namespace

std::string PhotonChatManager::photonApplicationID() { return Config::Get("chat.applicationID"); }

const ChatChannel* PhotonChatManager::GetChannel() {
  return chatClient ? chatClient->TryGetChannel(channelName) : nullptr;
}

std::string PhotonChatManager::GetPreCannedMessage(int type) {
  // An unknown type gives an empty text.
  if (type < 0 || type >= std::ssize(kPhrases)) return {};
  const auto& phrases = kPhrases[type];
  return std::string(phrases[Random::Range(0, static_cast<int>(phrases.size()))]);
}

bool PhotonChatManager::MessageAlreadyExistsInList(const std::vector<MessageObject>& messageList,
                                                   const MessageObject& messageToCheck) {
  return std::ranges::count(messageList, messageToCheck.GetLongID(), &MessageObject::GetLongID) > 0;
}

std::vector<std::string> PhotonChatManager::ReadMessageIds() {
  std::vector<std::string> ids;
  std::istringstream stored(Settings::GetString(kReadMarksKey));
  // The comma separates the IDs, so one that held a comma would come back as two.
  for (std::string id; std::getline(stored, id, ',');) ids.push_back(id);
  return ids;
}

void PhotonChatManager::SetReadMessageIds(std::span<const std::string> ids) {
  Settings::SetString(kReadMarksKey, fmt::to_string(fmt::join(ids, ",")));
}

void PhotonChatManager::AddReadMessageIds(const std::vector<ChatEntry*>& messages) {
  if (messages.empty()) return;
  std::vector<std::string> ids = ReadMessageIds();
  for (const ChatEntry* entry : messages) ids.push_back(entry->messageObject().GetShortID());
  // The rows on screen are appended last and number at most MaxMessages, so the cut removes older
  // marks and not theirs.
  SetReadMessageIds(std::span(ids).last(std::min<std::size_t>(ids.size(), MaxMessages)));
}

void PhotonChatManager::OnCreate() {
  if (!BecomeSingleton(instance, this)) return;
  SceneManager::OnActiveSceneChanged.AddListener(this, &PhotonChatManager::OnSceneChanged);
  PlayFabUserData::OnReceivedPhotonToken.AddListener(this, &PhotonChatManager::InitClient);
  // The token may have arrived before this object listened for it.
  if (!PlayFabUserData::PhotonToken.empty()) InitClient();
}

void PhotonChatManager::OnDestroy() {
  // A rejected second instance must not take away the client that the first one uses.
  if (instance == this) chatClient.reset();
}

void PhotonChatManager::InitClient() {
  if (chatClient) chatClient->Disconnect(ChatDisconnectCause::DisconnectByClientLogic);
  // OnReceivedPhotonToken calls this method again once the token is there.
  if (PlayFabUserData::PhotonToken.empty()) return PlayFabUserData::GetPhotonToken();
  ReceivedAnyMessage = false;  // the client that is replaced reports no disconnection
  authentication = {.username = PlayFabUserData::PlayFabId, .token = PlayFabUserData::PhotonToken};
  chatClient = Services::Get<ChatService>().CreateClient(*this);
  chatClient->Connect(authentication);
}

void PhotonChatManager::OnUpdate() {
  if (chatClient) chatClient->Service();
  if (!IsSubscribed() && InLiveScene()) ReconnectWhenDue();
}

void PhotonChatManager::ReconnectWhenDue() {
  reConnectTimer += FrameClock::DeltaTime();
  notConnectedTimer += FrameClock::DeltaTime();
  if (reConnectTimer <= (notConnectedTimer < kEagerSeconds ? kEagerPause : kPatientPause)) return;
  if (chatClient) {
    reConnectTimer = 0;
    chatClient->Disconnect(ChatDisconnectCause::DisconnectByClientLogic);  // `OnDisconnected` connects again
  } else {
    // Starting at -2 leaves time for the token request: the next attempt comes after about 4
    // seconds in the eager phase and 12 in the patient one.
    reConnectTimer = -kTokenWait;
    InitClient();
  }
}

void PhotonChatManager::OnPause(bool isPaused) {
  if (isPaused) {
    PhotonChatGUI::Hide();
  } else if (IsSubscribed()) {
    // Without a subscription the window stays hidden until OnSubscribed shows it.
    PhotonChatGUI::Show();
  }
}

void PhotonChatManager::OnSceneChanged() {
  // Removed first, as a change from live scene to live scene would otherwise register the listener
  // twice and send a message twice.
  PhotonChatGUI::OnSendMessage.RemoveListener(this, &PhotonChatManager::SendMassage);
  if (!InLiveScene()) {
    if (IsSubscribed()) chatClient->Unsubscribe(channelName);
    ReceivedAnyMessage = false;
    return;
  }
  ResetTimers();
  // This serves a client that is connected already; one that is still connecting subscribes in
  // OnConnected.
  if (chatClient) chatClient->Subscribe(channelName);
  PhotonChatGUI::OnSendMessage.AddListener(this, &PhotonChatManager::SendMassage);
  PhotonChatHistory::JoinGroup();
}

void PhotonChatManager::SendMassage(const MessageObject::Part& messageString,
                                    const MessageObject::Part& emoteMessage) {
  const std::string payload = MessageObject::FromPlayer(messageString, emoteMessage).ToJson();
  if (!chatClient || !chatClient->PublishMessage(channelName, payload)) return;
  // The upload waits for the next batch, because OnGetMessages puts the batch into the history
  // before raising the event. At this point the history doesn't hold the new message yet.
  EventExtension::AddSingleCallListener(OnGetPhotonMessages, this, &PhotonChatHistory::UploadChannelHistory);
}

void PhotonChatManager::OnConnected() {
  if (InLiveScene()) chatClient->Subscribe(channelName);
}

void PhotonChatManager::OnDisconnected(ChatDisconnectCause cause) {
  Log::Info(fmt::format("PHOTON ON DISCONNECTED, CAUSE = {}", ToString(cause)));
  ReceivedAnyMessage = false;
  StartRoutine(Reconnect(cause));
}

Routine PhotonChatManager::Reconnect(ChatDisconnectCause cause) {
  co_await Seconds{kReconnectDelay};
  chatClient->Connect(authentication);
  // A token that has expired would be refused for ever.
  if (cause == ChatDisconnectCause::CustomAuthenticationFailed) PlayFabUserData::GetPhotonToken();
}

void PhotonChatManager::OnSubscribed(const std::string&) {
  // The player may have left the scene between the request and this answer.
  if (!InLiveScene()) {
    if (IsSubscribed()) chatClient->Unsubscribe(channelName);
    return;
  }
  // Shown before the event, because the window listens only while it is enabled.
  PhotonChatGUI::Show();
  OnSubscribedToChannel.Invoke();
  ResetTimers();
  Log::Info(fmt::format("ON SUBSCRIBED .. ONLINE USERS= {}", GetOnlineUsers()));
  // The client is looked up after the delay, so one that was replaced in the meantime isn't used.
  StartRoutine(
      LerpHelper::CallAfter(kHistoryDelay, [] { PhotonChatHistory::LoadChannelHistory(chatClient); }));
}

void PhotonChatManager::OnUnsubscribed(const std::string&) {
  // The next subscription starts from the stored copy or from what the channel delivers.
  PhotonChatHistory::ClearHistory();
  ReceivedAnyMessage = false;
}

void PhotonChatManager::OnUserSubscribed(const std::string&, const std::string&) {
  OnSubscribersCountChanged.Invoke(GetOnlineUsers());
}

void PhotonChatManager::OnUserUnsubscribed(const std::string&, const std::string&) {
  OnSubscribersCountChanged.Invoke(GetOnlineUsers());
}

void PhotonChatManager::OnGetMessages(const std::string&, const std::vector<std::string>&,
                                      const std::vector<std::string>& messages) {
  // Set even if no payload can be read: the channel isn't empty, so LoadChannelHistory has nothing
  // to restore.
  ReceivedAnyMessage = true;
  std::vector<MessageObject> batch;
  for (const std::string& payload : messages) {
    if (auto message = MessageObject::FromJson(payload)) batch.push_back(std::move(*message));
  }
  PhotonChatHistory::AddMesssagesToHistory(batch);
  // This comes last, since the batch is moved away here and a waiting upload needs it in the
  // history.
  OnGetPhotonMessages.Invoke(std::move(batch));
}
