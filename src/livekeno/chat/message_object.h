#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

/// One chat message: a text or an emote. The relay passes on another player's message only as its author
/// wrote it, so reading and writing one changes none of its fields.
struct MessageObject {
  using Part = std::optional<std::string>;

  std::string playfabID;
  std::string nickname;
  std::string avatarID;
  Part message;
  Part emote;          ///< The emote's number.
  DateTime timestamp;  ///< UTC.

  /// A message of this player, sent now.
  static MessageObject FromPlayer(Part message, Part emote);

  /// Each logs and leaves out what is no message.
  static std::optional<MessageObject> FromJson(std::string_view payload);
  static std::vector<MessageObject> ListFromJson(std::string_view array);

  std::string ToJson() const;
  static std::string ListToJson(std::span<const MessageObject> messages);

  /// The sender and the second, for the read marks.
  std::string GetShortID() const;
  /// Equal exactly for the same message.
  std::string GetLongID() const;

  bool isEmote() const { return emote && !emote->empty(); }
  bool isTextMessage() const { return message && !message->empty(); }
  bool isAvatarFacebookImage() const;
  bool IsOwn() const;
};
