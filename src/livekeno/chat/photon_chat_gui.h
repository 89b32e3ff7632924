#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "livekeno/chat/message_object.h"
#include "platform/scene_object.h"

class Button;
class ChatEntry;
class Text;
class TextInput;
class TouchTracker;

/// A message's text and its emote.
using EventTwoString = Event<MessageObject::Part, MessageObject::Part>;

/// The chat of the live scene: a bar with the newest message, which opens into the window with all of them.
class PhotonChatGUI : public Component {
 public:
  static inline Ref<PhotonChatGUI> instance;
  /// While it is set, regaining the focus refreshes nothing: a phone's keyboard takes the focus too.
  static inline bool isOpen = false;
  static inline EventTwoString OnSendMessage;

  /// The tenth attempt to send within 20 seconds stays on the player's screen.
  static constexpr int checkingSpamTimespan = 20;
  static constexpr int checkingSpamMaxMessages = 10;
  static constexpr std::string_view spamNoteText = "Not sent due to spam";
  /// How far back the player may scroll before a new message no longer brings the list down.
  static constexpr float autoScrollThreshold = 50;

  SceneObject* closedChat = nullptr;
  ChatEntry* previewElement = nullptr;
  Text* unreadMessagedText = nullptr;
  SceneObject* unreadMessagedHolder = nullptr;
  SceneObject* openedChat = nullptr;
  Template chatEntryTemplate;
  /// The content of a scroll area: at height 0 with the newest rows in view, and lower when scrolled back.
  SceneObject* chatEntriesHolder = nullptr;
  TextInput* inputFieldChat = nullptr;
  SceneObject* emotesPopup = nullptr;
  SceneObject* scrollDownButton = nullptr;
  Text* inputFieldPlaceHolderText = nullptr;
  Button* emoteButton = nullptr;
  Button* sendButton = nullptr;
  std::vector<Button*> precannedButtons;
  TouchTracker* chatTouchTracker = nullptr;

  static void Show();
  static void Hide();
  static bool isActive() { return instance && instance->Object().ActiveSelf(); }

  /// Oldest first.
  const std::vector<ChatEntry*>& CurrentMessages() const { return currentMessages; }

  void InitClosedView();
  void UpdateChatMessages(const std::vector<MessageObject>& messageObjects);
  /// A message that was not sent shows the reason in place of its time.
  void AddMessage(const MessageObject& newMessageObject, std::string_view refusal = {});

  void OpenChatPressed();
  void CloseChat();
  void ScrollDownButtonPressed();
  void SendMessage();
  void OnEnterSend();
  void OnInputfieldSelected() const { emotesPopup->SetActive(false); }
  void EmotesButtonPressed() const;
  void OnEmotePressed(int emoteID);
  void PreCannedMessagePressed(int messageTypeInt);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { isOpen = false; }

  bool HasRow(const MessageObject& message) const;
  void InsertRow(ChatEntry& row);
  void UpdateEarlierRows(const MessageObject& newer) const;
  void ShowPreview() const;
  void SetUnread(int count);
  float ScrollPosition() const { return chatEntriesHolder->AnchoredPosition().y; }
  void SetScrollPosition(float position) const;
  void ScrollDown(bool animated);
  void Send(MessageObject::Part text, MessageObject::Part emote);
  bool IsSpamming();
  void RefreshBanState() const;

  int unreadMessagesCounter = 0;
  std::vector<ChatEntry*> currentMessages;
  int siblingStartIndex = 0;
  std::vector<DateTime> sendMessagesTimestamps;  // of refused attempts too, oldest first
  float refreshBanStateCounter = 1;
};
