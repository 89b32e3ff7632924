#pragma once

#include <string>
#include <vector>

#include "livekeno/chat/message_object.h"
#include "platform/component.h"

class Text;
class UserAvatar;

/// One message on screen: a row of the open chat, or the preview in its closed bar.
class ChatEntry : public Component {
 public:
  /// In characters: what a player can type, and what a row shows of any message.
  static constexpr int kLongestMessage = 100;
  static constexpr float textMessageHeight = 90;
  static constexpr float emoteMessageHeight = 120;

  static inline Event<> OnOpenProfile;

  bool isPreviewElement = false;
  Text* username = nullptr;
  Text* timeStamp = nullptr;  ///< None in the preview.
  Text* message = nullptr;
  UserAvatar* userAvatar = nullptr;
  SceneObject* emoteHolder = nullptr;
  std::vector<SceneObject*> emotes;  ///< By their numbers.

  /// "Today at 09:05PM" or "3 Days ago", for a time in UTC.
  static std::string ConvertTimestamp(DateTime timestamp);

  /// The entry stays hidden until its avatar's picture is there.
  void Init(MessageObject value);
  const MessageObject& messageObject() const { return shown; }

  void UpdateAvatar(const std::string& newAvatarId);
  void UpdateUsername(const std::string& newUsername);
  void OnAvatarPressed() const;

 private:
  void OnEnable() override;
  void ShowSender();
  void ShowContent() const;

  MessageObject shown;
};
