/*
 * Shows the chat as a closed bar or an open window, keeps its rows sorted by time, and passes on
 * what the player writes. Messages from the channel enter through UpdateChatMessages, which skips
 * those that already have a row, adds the others and refreshes the preview and the unread count.
 * Typed text, ready-made phrases and emotes meet in Send, which either raises OnSendMessage or
 * adds a local row with the reason for the refusal. A message that is passed on gets no row there;
 * it appears when the channel delivers it.
 */
#include "livekeno/chat/photon_chat_gui.h"

#include <algorithm>

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/lerp_helper.h"
#include "livekeno/chat/chat_entry.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "livekeno/chat/touch_tracker.h"
#include "lobby/profile/profile_popup.h"
#include "platform/audio.h"
#include "platform/bad_word_filter.h"
#include "platform/button.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/scroll_area.h"
#include "platform/text.h"
#include "platform/text_input.h"

namespace {

constexpr std::size_t kAttemptsKept = 20;
constexpr std::string_view kOfflineNoteText = "Not sent: no connection";

constexpr float kScrollSeconds = 0.3f;
constexpr float kBanCheckSeconds = 10;

DateTime TimeOf(const ChatEntry* row) { return row->messageObject().timestamp; }

}  // namespace

void PhotonChatGUI::Show() {
  if (instance) instance->InitClosedView();
}

void PhotonChatGUI::Hide() {
  if (instance) instance->Object().SetActive(false);
}

void PhotonChatGUI::OnCreate() {
  instance = this;
  // Taken before OpenChatPressed moves the object behind its siblings, so that CloseChat can put
  // it back.
  siblingStartIndex = Object().SiblingIndex();
  ProfilePopup::OnClosed.AddListener(this, [this] { chatTouchTracker->skipTracking = false; });
}

void PhotonChatGUI::OnEnable() {
  ListenWhileEnabled(inputFieldChat->onKeyboardClosed, [this](KeyboardSession::Status status) {
    if (status == KeyboardSession::Status::Done) SendMessage();
  });
  ListenWhileEnabled(PhotonChatManager::OnSubscribedToChannel, &PhotonChatGUI::InitClosedView);
  ListenWhileEnabled(PhotonChatManager::OnGetPhotonMessages, &PhotonChatGUI::UpdateChatMessages);
  ListenWhileEnabled(ChatEntry::OnOpenProfile, [this] { chatTouchTracker->skipTracking = true; });
  // The chat starts as the closed bar after being enabled, so isOpen and the visible view agree.
  CloseChat();
}

void PhotonChatGUI::OnUpdate() {
  // Positions are negative when scrolled back: at -50 or lower the button shows, at -49 it hides.
  scrollDownButton->SetActive(ScrollPosition() <= -autoScrollThreshold);
  refreshBanStateCounter -= FrameClock::DeltaTime();
  if (refreshBanStateCounter > 0) return;
  refreshBanStateCounter = kBanCheckSeconds;
  RefreshBanState();
}

void PhotonChatGUI::RefreshBanState() const {
  const bool mayWrite = !PlayFabUserData::IsBanned();
  inputFieldChat->SetInteractable(mayWrite);
  for (Button* button : {emoteButton, sendButton}) button->SetInteractable(mayWrite);
  for (Button* button : precannedButtons) button->SetInteractable(mayWrite);
  inputFieldPlaceHolderText->SetText(mayWrite ? "What's on your mind?" : "You are banned!");
  if (mayWrite) return;
  emotesPopup->SetActive(false);
  inputFieldChat->SetText("");  // a draft would hide the notice
}

void PhotonChatGUI::InitClosedView() {
  Object().SetActive(true);
  // With rows present the preview and the unread count still hold, for example after a pause or a
  // new subscription, so they stay.
  if (!currentMessages.empty()) return;
  previewElement->Object().SetActive(false);
  unreadMessagedHolder->SetActive(false);
}

void PhotonChatGUI::OpenChatPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SetUnread(0);
  openedChat->SetActive(true);
  closedChat->SetActive(false);
  Object().SetAsLastSibling();
  ScrollDown(false);
  isOpen = true;
  PhotonChatManager::AddReadMessageIds(currentMessages);
}

void PhotonChatGUI::CloseChat() {
  closedChat->SetActive(true);
  openedChat->SetActive(false);
  emotesPopup->SetActive(false);
  Object().SetSiblingIndex(siblingStartIndex);
  isOpen = false;
}

void PhotonChatGUI::UpdateChatMessages(const std::vector<MessageObject>& messageObjects) {
  const std::vector<std::string> read = PhotonChatManager::ReadMessageIds();
  int unread = unreadMessagesCounter;
  for (const MessageObject& message : messageObjects) {
    // History messages that are published again carry the same long ID, so they get no second row
    // here.
    if (HasRow(message)) continue;
    AddMessage(message);
    if (!isOpen && std::ranges::count(read, message.GetShortID()) == 0) ++unread;
  }
  ShowPreview();
  SetUnread(std::min(unread, PhotonChatManager::MaxMessages));
}

bool PhotonChatGUI::HasRow(const MessageObject& message) const {
  const auto idOf = [](const ChatEntry* row) { return row->messageObject().GetLongID(); };
  return std::ranges::count(currentMessages, message.GetLongID(), idOf) > 0;
}

void PhotonChatGUI::AddMessage(const MessageObject& newMessageObject, std::string_view refusal) {
  ChatEntry& row = *chatEntriesHolder->Instantiate(chatEntryTemplate).Get<ChatEntry>();
  row.Init(newMessageObject);
  if (!refusal.empty()) row.timeStamp->SetText("<color=#ff5c6c><b>" + std::string(refusal) + "</b></color>");
  InsertRow(row);
  UpdateEarlierRows(newMessageObject);
  if (isOpen) PhotonChatManager::AddReadMessageIds(currentMessages);

  // Down to -50 the position stays as it is, which at 0 keeps the newest row in view. Further
  // back, the player's own message scrolls down, while another player's shows the button and keeps
  // the place: at -200, a new last row 60 high moves the list to -260.
  if (ScrollPosition() >= -autoScrollThreshold) return;
  if (newMessageObject.IsOwn()) return ScrollDown(true);
  scrollDownButton->SetActive(true);
  // The list grows upward, which would move what the player is reading.
  if (currentMessages.back() == &row) SetScrollPosition(ScrollPosition() - row.Object().Size().y);
}

void PhotonChatGUI::InsertRow(ChatEntry& row) {
  // The row goes behind those with the same time, so equal times keep their order of arrival. Its
  // object takes the sibling index of the row it precedes, which keeps the screen in the order of
  // the vector.
  const auto later = std::ranges::upper_bound(currentMessages, TimeOf(&row), {}, TimeOf);
  if (later != currentMessages.end()) row.Object().SetSiblingIndex((*later)->Object().SiblingIndex());
  currentMessages.insert(later, &row);
  if (std::ssize(currentMessages) <= PhotonChatManager::MaxMessages) return;
  // In a full list this can be the row just inserted, if it is older than the others.
  SceneObject& oldest = currentMessages.front()->Object();
  oldest.SetActive(false);
  oldest.Destroy();
  currentMessages.erase(currentMessages.begin());
}

void PhotonChatGUI::UpdateEarlierRows(const MessageObject& newer) const {
  if (newer.IsOwn()) return;  // those rows follow the profile, which a message from the history may predate
  for (ChatEntry* row : currentMessages) {
    const MessageObject& shown = row->messageObject();
    // Rows later than the incoming message are left alone, because a message from the history may
    // carry an older avatar than they show.
    if (shown.playfabID != newer.playfabID || shown.timestamp > newer.timestamp) continue;
    if (shown.avatarID == newer.avatarID) continue;
    row->UpdateAvatar(newer.avatarID);
    row->UpdateUsername(newer.nickname);
  }
}

void PhotonChatGUI::ShowPreview() const {
  if (currentMessages.empty()) return;
  previewElement->Init((*std::ranges::max_element(currentMessages, {}, TimeOf))->messageObject());
}

void PhotonChatGUI::SetUnread(int count) {
  unreadMessagesCounter = count;
  unreadMessagedText->SetText(std::to_string(count));
  unreadMessagedHolder->SetActive(count > 0);
}

void PhotonChatGUI::ScrollDownButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  ScrollDown(true);
}

void PhotonChatGUI::SetScrollPosition(float position) const {
  chatEntriesHolder->SetAnchoredPosition({chatEntriesHolder->AnchoredPosition().x, position});
}

void PhotonChatGUI::ScrollDown(bool animated) {
  // A running scroll would otherwise go on setting positions against this one, and so would the
  // momentum of the scroll area.
  StopAllRoutines();
  chatEntriesHolder->GetInParents<ScrollArea>()->StopMovement();
  if (!animated) return SetScrollPosition(0);
  // From -200, t = 0.5 gives -100 and t = 1 gives 0.
  const auto scroll = [this, from = ScrollPosition()](float t) { SetScrollPosition(from * (1 - t)); };
  StartRoutine(LerpHelper::Interpolate(kScrollSeconds, LerpEasing::EaseOut, scroll));
}

void PhotonChatGUI::SendMessage() {
  if (inputFieldChat->GetText().empty()) return;
  std::string filtered = BadWordFilter::ReplaceAll(inputFieldChat->GetText());
  // Cleared before sending: the closing keyboard and the Enter key both lead to this method, and a
  // second call for the same input then finds nothing to send.
  inputFieldChat->SetText("");
  Send(std::move(filtered), std::nullopt);
}

void PhotonChatGUI::OnEnterSend() {
  if (Input::EnterHeld()) SendMessage();
}

void PhotonChatGUI::PreCannedMessagePressed(int messageTypeInt) {
  Audio::Play(AudioNames::ButtonTap);
  Send(PhotonChatManager::GetPreCannedMessage(messageTypeInt), std::nullopt);
}

void PhotonChatGUI::EmotesButtonPressed() const {
  Audio::Play(AudioNames::ButtonTap);
  emotesPopup->SetActive(!emotesPopup->ActiveSelf());
}

void PhotonChatGUI::OnEmotePressed(int emoteID) {
  Audio::Play(AudioNames::ButtonTap);
  emotesPopup->SetActive(false);
  Send(std::nullopt, std::to_string(emoteID));
}

void PhotonChatGUI::Send(MessageObject::Part text, MessageObject::Part emote) {
  // Checked first even without a connection, because IsSpamming also records the attempt.
  const bool isSpam = IsSpamming();
  if (!isSpam && PhotonChatManager::IsSubscribed()) return OnSendMessage.Invoke(text, emote);
  AddMessage(MessageObject::FromPlayer(text, emote), isSpam ? spamNoteText : kOfflineNoteText);
}

bool PhotonChatGUI::IsSpamming() {
  const DateTime now = DateTime::UtcNow();
  sendMessagesTimestamps.push_back(now);
  const DateTime since = now.AddSeconds(-checkingSpamTimespan);
  // The attempt just recorded counts too: with nine earlier ones inside the 20 seconds it is the
  // tenth and is refused. As refused attempts count as well, pressing on prolongs the block.
  const auto recent = std::ranges::count_if(sendMessagesTimestamps, [&](DateTime at) { return at > since; });
  // The twenty times kept are more than the ten the check needs, so dropping the oldest can't
  // change its result.
  if (sendMessagesTimestamps.size() > kAttemptsKept) {
    sendMessagesTimestamps.erase(sendMessagesTimestamps.begin());
  }
  return recent >= checkingSpamMaxMessages;
}
