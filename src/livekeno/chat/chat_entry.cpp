/*
 * Fills a chat entry from a message and reveals it once the avatar reports its picture. `Init`
 * hides the entry, stores the message, then shows sender and content. While enabled, an entry with
 * the player's own message also follows changes of their avatar and name.
 */
#include "livekeno/chat/chat_entry.h"

#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/number_format.h"
#include "foundation/qb_time.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/profile/user_avatar.h"
#include "platform/audio.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace {

constexpr int kLongestPreview = 26;

std::string Shortened(const std::string& text, std::size_t length) {
  // The ellipsis takes one character of the limit: at 26, a text of 30 characters becomes 25 and
  // "…".
  return Utf8::Length(text) <= length ? text : Utf8::Truncate(text, length - 1) + "…";
}

}  // namespace

std::string ChatEntry::ConvertTimestamp(DateTime timestamp) {
  const DateTime local = timestamp + TimeZone::Local().UtcOffset(DateTime::UtcNow());
  const DateTime now = QBTime::Now();
  if (local.Date() == now.Date()) return "Today at " + local.ToString("hh:mmtt");
  // Calendar dates decide, not elapsed hours: a message from 23:50 read at 00:10 is already
  // "Yesterday".
  if (local.Date() == now.Date().AddDays(-1)) return "Yesterday at " + local.ToString("hh:mmtt");
  const double days = (now - local).TotalDays();
  return days > 1 ? NumberFormat::Grouped(days) + " Days ago" : "1 Day ago";
}

void ChatEntry::OnEnable() {
  if (!shown.IsOwn()) return;
  ListenWhileEnabled(AvatarSelection::OnAvatarChanged, &ChatEntry::ShowSender);
  ListenWhileEnabled(PlayFabUserData::OnDisplayNameChanged, &ChatEntry::ShowSender);
}

void ChatEntry::Init(MessageObject value) {
  // Hidden before the message changes, so that the later activation runs `OnEnable` again and
  // decides by the new sender whether to listen.
  Object().SetActive(false);
  shown = std::move(value);
  // An earlier `Init` may still be waiting for its picture, and its listener must not reveal the
  // entry now. This drops everyone else's listeners on the event too.
  userAvatar->OnSetAvatar.RemoveAllListeners();
  // Registered before `ShowSender` sets the avatar, so that the event is caught even if it is
  // raised at once.
  EventExtension::AddSingleCallListener(userAvatar->OnSetAvatar, this, [this] { Object().SetActive(true); });
  ShowSender();
  ShowContent();
  // The preview has no time stamp to fill, and it keeps its own height.
  if (isPreviewElement) return;
  timeStamp->SetText(ConvertTimestamp(shown.timestamp));
  Object().SetSize(Axis::Y, shown.isTextMessage() ? textMessageHeight : emoteMessageHeight);
}

void ChatEntry::ShowSender() {
  // The player's own messages show who they are now, not who they were when they wrote them.
  const MessageObject sender = shown.IsOwn() ? MessageObject::FromPlayer({}, {}) : shown;
  UpdateAvatar(sender.avatarID);
  UpdateUsername(sender.nickname);
}

void ChatEntry::ShowContent() const {
  const int length = isPreviewElement ? kLongestPreview : kLongestMessage;
  // Shortened before the conversion, so that the limit counts the message's own characters.
  message->SetText(RichText::Literal(Shortened(shown.message.value_or(""), length)));
  emoteHolder->SetActive(!shown.isTextMessage());
  const auto number = NumberFormat::TryParse<int>(shown.emote.value_or(""));
  // "3" turns on `emotes[3]` and turns the others off. Text that isn't a number, or a number past
  // the end, turns them all off.
  for (int i = 0; i < std::ssize(emotes); ++i) emotes[i]->SetActive(i == number);
}

void ChatEntry::UpdateAvatar(const std::string& newAvatarId) {
  // Stored as well as shown, so that `messageObject` agrees with what is on screen.
  shown.avatarID = newAvatarId;
  userAvatar->SetAvatar(newAvatarId);
}

void ChatEntry::UpdateUsername(const std::string& newUsername) {
  shown.nickname = newUsername;
  // Passes the label's present colour, so that a new name keeps it.
  EditName::ShowName(*username, newUsername, username->color);
}

void ChatEntry::OnAvatarPressed() const {
  Audio::Play(AudioNames::ButtonTap);
  ProfilePopup::Show(shown.playfabID, userAvatar->ShownPicture());
  OnOpenProfile.Invoke();
}
