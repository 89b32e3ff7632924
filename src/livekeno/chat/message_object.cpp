/*
 * Builds chat messages from the local player's profile and turns messages into JSON and back,
 * singly or as a list. Incoming text goes through Parse and Read, which reject a bad value without
 * throwing; outgoing text goes through Write and Dump. The IDs made of sender, time and content
 * let callers recognise a message that arrives again.
 */
#include "livekeno/chat/message_object.h"

#include <nlohmann/json.hpp>

#include "backend/playfab_user_data.h"
#include "foundation/qb_time.h"
#include "platform/log.h"

namespace {

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or not UTF-8, gives a value that is neither an object nor an array.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, false); }

// Bytes that are not UTF-8 become the replacement character; with the default handler dump would
// throw on them.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A missing member and one of another type, such as null or a number, both give nothing. A value
// that is no object has no members to find, so Read needs no type check of its own.
MessageObject::Part TextAt(const Json& json, const char* key) {
  const auto member = json.find(key);
  if (member == json.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<MessageObject> Read(const Json& json) {
  const std::string sender = TextAt(json, "playfabID").value_or("");
  const auto time = DateTime::TryParse(TextAt(json, "timestamp").value_or(""), DateTime::Zoned::ToUtc);
  // Sender and time are required because both IDs are built from them; the other members may be
  // absent.
  if (sender.empty() || !time) {
    Log::Warning("Dropped a chat message that can't be read");
    return std::nullopt;
  }
  return MessageObject{.playfabID = sender,
                       .nickname = TextAt(json, "nickname").value_or(""),
                       .avatarID = TextAt(json, "avatarID").value_or(""),
                       .message = TextAt(json, "message"),
                       .emote = TextAt(json, "emote"),
                       .timestamp = *time};
}

Json Write(const MessageObject& message) {
  // An absent part is written as null, which TextAt reads back as absent, so a round trip keeps
  // absent and empty text apart.
  const auto textOrNull = [](const MessageObject::Part& part) { return part ? Json(*part) : Json(); };
  return {{"playfabID", message.playfabID},
          {"nickname", message.nickname},
          {"avatarID", message.avatarID},
          {"message", textOrNull(message.message)},
          {"emote", textOrNull(message.emote)},
          {"timestamp", message.timestamp.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFZ")}};
}

}  // namespace

MessageObject MessageObject::FromPlayer(Part message, Part emote) {
  const std::string name = PlayFabUserData::DisplayName();
  return {.playfabID = PlayFabUserData::PlayFabId,
          .nickname = name.empty() ? PlayFabUserData::PlayFabId : name,
          .avatarID = PlayFabUserData::AvatarId(),
          .message = std::move(message),
          .emote = std::move(emote),
          .timestamp = QBTime::UtcNow()};
}

std::optional<MessageObject> MessageObject::FromJson(std::string_view payload) {
  return Read(Parse(payload));
}

std::vector<MessageObject> MessageObject::ListFromJson(std::string_view array) {
  std::vector<MessageObject> messages;
  const Json list = Parse(array);
  if (!list.is_array()) {
    Log::Warning("Dropped a part of the chat history that can't be read");
    return messages;
  }
  for (const Json& element : list) {
    // One unreadable element costs that element alone; the rest of the list is kept.
    if (auto message = Read(element)) messages.push_back(std::move(*message));
  }
  return messages;
}

std::string MessageObject::ToJson() const { return Dump(Write(*this)); }

std::string MessageObject::ListToJson(std::span<const MessageObject> messages) {
  Json list = Json::array();
  for (const MessageObject& message : messages) list.push_back(Write(message));
  return Dump(list);
}

std::string MessageObject::GetShortID() const {
  std::string id = playfabID + timestamp.ToString();
  std::erase(id, ' ');
  return id;
}

// The text and the emote separate messages of one sender whose times print alike.
std::string MessageObject::GetLongID() const {
  return playfabID + timestamp.ToString() + message.value_or("") + emote.value_or("");
}

bool MessageObject::isAvatarFacebookImage() const { return PlayFabUserData::AvatarIsFacebookImage(avatarID); }

bool MessageObject::IsOwn() const { return playfabID == PlayFabUserData::PlayFabId; }
