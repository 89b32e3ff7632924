/*
 * Builds the live chat and ties it to one PhotonChatGUI, which holds pointers to the parts and
 * receives their presses. A closed bar, with a preview of a message and a badge for unread ones,
 * opens into a window with the message list and the ways to write. No rows are made up front: the
 * chat is handed `BuildRow` as its template. Emote numbers 0 to 7 run through rows, preview and
 * picker alike, so their order must stay the same in all three. The bar must exist before the
 * opener is wired to it.
 */
#include "scenes/livekeno/chat_view.h"

#include <array>

#include "livekeno/chat/chat_button.h"
#include "livekeno/chat/chat_entry.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "livekeno/chat/touch_tracker.h"
#include "lobby/profile/user_avatar.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/lobby/user_avatar_view.h"

namespace {

using Chat = PhotonChatGUI;
using Theme::kSmallGap;

constexpr int kEmoteCount = 8;

// The window, from its top to its bottom.
constexpr float kPadding = 20;
constexpr float kHeaderHeight = 92;
constexpr float kPhrasesHeight = 68;
constexpr float kInputHeight = 80;
// This and the next one are measured from the window's bottom edge and stack upward: the input
// takes 20 to 100, the phrases start one gap above it, and the list one gap above their 68.
constexpr float kPhrasesY = kPadding + kInputHeight + kSmallGap;
constexpr float kListY = kPhrasesY + kPhrasesHeight + kSmallGap;

constexpr TextStyle kNameStyle = Theme::kBody.Sized(25).Colored(Theme::kCyan);

std::string EmotePicture(int number) { return "emotes/" + std::to_string(number); }

Text& AddLine(SceneObject& parent, std::string markup, const TextStyle& style, const LayoutRect& place) {
  return Kit::AddText(parent, std::move(markup), style, place).Align(HorizontalAlign::Left);
}

/// A text that nothing a player writes can reach out of, not even a tower of accents.
Text& AddConfinedLine(SceneObject& parent, const TextStyle& style, const LayoutRect& place) {
  SceneObject& room = parent.AddChild("Room", place);
  room.clipsChildren = true;
  return AddLine(room, "", style, At::Fill());
}

// Stacks all the pictures on one place in the order of their numbers, so that `emotes[n]` is the
// picture on the picker's button n.
void AddEmotes(ChatEntry& entry, SceneObject& parent, const LayoutRect& place) {
  entry.emoteHolder = &parent.AddChild("Emote", place);
  for (int number = 0; number < kEmoteCount; ++number) {
    entry.emotes.push_back(&Kit::AddImage(*entry.emoteHolder, EmotePicture(number)).Object());
  }
}

/// Sets the player's own rows apart in gold.
class RowLook : public Component {
 public:
  ChatEntry* entry = nullptr;
  Panel* bubble = nullptr;

 private:
  // Reads the row's message, so that must be set, along with both pointers, before the row is
  // enabled. Nothing here takes the gold away again: a row that has turned gold stays so.
  void OnEnable() override {
    if (!entry->messageObject().IsOwn()) return;
    entry->username->color = Theme::kGold;
    bubble->style.rimTop = Theme::kGold.WithAlpha(0.7f);
    bubble->style.rimBottom = Theme::kDeepGold.WithAlpha(0.3f);
  }
};

// Serves as the chat's row template, so it takes nothing but the list. Name, time and text stay
// empty here, and the entry gets pointers to them.
SceneObject& BuildRow(SceneObject& list) {
  SceneObject& row = list.AddChild("Message", At::Size(0, ChatEntry::textMessageHeight));
  auto& entry = row.Add<ChatEntry>();
  Kit::PlayOnEnable(row, 0.2f).Fade(row, {{0, 0}, {0.2f, 1}});

  Kit::ButtonSkin& portrait = Kit::AddPressable(row, "chat-avatar", At::TopLeft({0, -9}, {72, 72}))
                                  .OnClick(entry, &ChatEntry::OnAvatarPressed);
  entry.userAvatar = &BuildUserAvatar(*portrait.face, At::Size(72, 72));

  auto& look = row.Add<RowLook>();
  look.entry = &entry;
  look.bubble = &Kit::AddPanel(row, Theme::Rounded(Theme::kCard, 18), At::Fill({82, 2, 0, 2}));
  SceneObject& words = look.bubble->Object().AddChild("Words", At::Fill({16, 3, 16, 3}));
  // The 260 kept free on the right are the time's 250 and a gap of 10, so a long name is cut off
  // before it reaches the time.
  entry.username = &AddConfinedLine(words, kNameStyle, At::TopEdge(30, {.right = 260}));
  entry.timeStamp = &Kit::AddText(words, "", Theme::kCaption.Sized(21), At::TopRight({}, {250, 30}))
                         .Align(HorizontalAlign::Right);
  entry.message = &AddConfinedLine(words, Theme::kBody.Sized(32), At::Fill({.top = 27})).Wrap();
  AddEmotes(entry, words, At::BottomLeft({0, 1}, {80, 80}));
  return row;
}

// A smaller entry for the closed bar, flagged so that `ChatEntry` can tell it from a row. It has
// no time and no gold look. It starts switched off, which is what lets the invitation show at
// first.
ChatEntry& AddPreview(SceneObject& parent, const LayoutRect& place) {
  SceneObject& preview = parent.AddChild("Preview", place);
  preview.SetActive(false);
  auto& entry = preview.Add<ChatEntry>();
  entry.isPreviewElement = true;
  Kit::PlayOnEnable(preview, 0.25f).Fade(preview, {{0, 0}, {0.25f, 1}});
  entry.userAvatar = &BuildUserAvatar(preview, At::Left({}, {60, 60}));
  SceneObject& words = preview.AddChild("Words", At::Fill({.left = 72}));
  entry.username = &AddConfinedLine(words, kNameStyle.Sized(23), At::TopEdge(28));
  entry.message = &AddConfinedLine(words, Theme::kBody.Sized(28), At::BottomEdge(40));
  AddEmotes(entry, words, At::BottomLeft({}, {40, 40}));
  return entry;
}

Button& AddBar(Chat& chat) {
  Kit::ButtonSkin& bar =
      Kit::AddPressable(chat.Object(), "chat", LiveLayout::kChatCorner).OnClick(chat, &Chat::OpenChatPressed);
  chat.closedChat = &bar.Object();
  SceneObject& face = Kit::AddPanel(*bar.face, Theme::Rounded(Theme::kGlass, Theme::kPill)).Object();
  Kit::AddImage(face, "icons/chat", At::Right({-22, 0}, {46, 46}), Theme::kCyan);

  // The 76 on the right leave room for the icon, which takes 22 + 46 = 68. Preview and invitation
  // share this place, and the condition below shows the invitation only while the preview is off.
  constexpr LayoutRect kContent = At::Fill({kSmallGap, 8, 76, 8});
  SceneObject& preview = (chat.previewElement = &AddPreview(face, kContent))->Object();
  SceneObject& invitation = face.AddChild("Invitation", kContent);
  Kit::AddImage(invitation, "icons/users", At::Left({10, 0}, {44, 44}), Theme::kLavender);
  AddLine(invitation, "Chat with other players", Theme::kCaption, At::Fill({.left = 72}));
  Kit::ShowWhile(invitation, [&preview] { return !preview.ActiveSelf(); });

  chat.unreadMessagedText = &Kit::AddBadge(face, "", At::TopRight({6, 12}, {44, 44}));
  // The text's parent is the badge itself, so the number and what lies behind it come and go
  // together.
  chat.unreadMessagedHolder = chat.unreadMessagedText->Object().Parent();
  chat.unreadMessagedHolder->SetActive(false);
  Kit::PopIn(*chat.unreadMessagedHolder);
  return *bar.button;
}

void AddHeader(Chat& chat, SceneObject& window) {
  SceneObject& header = window.AddChild("Header", At::TopEdge(kHeaderHeight, Insets::Sides(kPadding, 0)));
  Kit::AddImage(header, "icons/chat", At::Left({kSmallGap, 0}, {48, 48}), Theme::kCyan);
  AddLine(header, "LIVE CHAT", Theme::kHeading.Sized(44), At::Fill({76, 0, 100, 0}));
  Kit::AddIconButton(header, "chat-close", "close", At::Right({}, {62, 68}), Kit::Tone::Red)
      .OnClick(chat, &Chat::CloseChat);
}

void AddList(Chat& chat, SceneObject& window) {
  SceneObject& well =
      Kit::AddPanel(window, Theme::kWell, At::Fill({kPadding, kHeaderHeight, kPadding, kListY})).Object();

  SceneObject& silence = well.AddChild("Silence", At::Size(560, 240));
  Kit::AddImage(silence, "icons/chat", At::Top({}, {120, 120}), Theme::kLavender.WithAlpha(0.35f));
  Kit::AddText(silence, "No messages yet", Theme::kHeading.Sized(40), At::BottomEdge(52, {.bottom = 48}));
  Kit::AddText(silence, "Say hello to the other players!", Theme::kCaption, At::BottomEdge(44));
  Kit::ShowWhile(silence, [&chat] { return chat.CurrentMessages().empty(); });

  SceneObject& rows =
      *Kit::AddScrollList(well, "chat-list", Axis::Y, 0, At::Fill({kSmallGap, 8, 6, 8})).content;
  // Pinned to the bottom, with its pivot there and no height while empty, so that the content
  // grows upward as it gets taller and its lower end stays put.
  rows.SetLayout(At::BottomEdge(0, {.right = 18}).WithPivot({0.5f, 0}));
  chat.chatEntriesHolder = &rows;
  chat.chatEntryTemplate = BuildRow;

  chat.scrollDownButton = &Kit::AddIconButton(well, "chat-newest", "arrow-down",
                                              At::BottomRight({-36, 16}, {68, 74}), Kit::Tone::Cyan)
                               .OnClick(chat, &Chat::ScrollDownButtonPressed)
                               .Object();
  Kit::PopIn(*chat.scrollDownButton);
}

void AddPhrases(Chat& chat, SceneObject& window) {
  struct Phrase {
    const char* name;
    const char* label;
    ChatMessagePreCannedType type;
  };
  constexpr std::array<Phrase, 3> kPhrases{{
      {"chat-hello", "HELLO", ChatMessagePreCannedType::greetings},
      {"chat-good-luck", "GOOD LUCK", ChatMessagePreCannedType::goodLuck},
      {"chat-thanks", "THANKS", ChatMessagePreCannedType::thanks},
  }};
  LinearLayout& row =
      Kit::AddRow(window, kSmallGap, At::BottomEdge(kPhrasesHeight, {kPadding, 0, kPadding, kPhrasesY}));
  // The buttons are made 0 wide, so their width has to come from the row sharing out its length.
  row.sharesLength = true;
  for (const Phrase& phrase : kPhrases) {
    const Kit::ButtonFace face{.label = phrase.label, .textSize = 30, .radius = Theme::kPill};
    // The handler copies its phrase, because the table is a local that is gone by the time a
    // button is pressed.
    chat.precannedButtons.push_back(
        Kit::AddButton(row.Object(), phrase.name, face, At::Size(0, kPhrasesHeight))
            .OnClick(chat, [&chat, phrase] { chat.PreCannedMessagePressed(static_cast<int>(phrase.type)); })
            .button);
  }
}

void AddInput(Chat& chat, SceneObject& window) {
  constexpr Vec2 kButtonSize{kInputHeight - 6, kInputHeight};
  SceneObject& row = window.AddChild("Input", At::BottomEdge(kInputHeight, Insets::All(kPadding)));
  chat.emoteButton =
      Kit::AddIconButton(row, "chat-emotes", "smile", At::Left({}, kButtonSize), Kit::Tone::Pink)
          .OnClick(chat, &Chat::EmotesButtonPressed)
          .button;
  chat.sendButton = Kit::AddIconButton(row, "chat-send", "send", At::Right({}, kButtonSize), Kit::Tone::Green)
                        .OnClick(chat, &Chat::SendMessage)
                        .button;

  TextInput& input = Kit::AddTextInput(row, "chat-input", "What's on your mind?",
                                       At::Fill(Insets::Sides(kButtonSize.x + kSmallGap, 2)));
  // The limit is the one that `ChatEntry` declares, so that input and rows agree on the longest
  // message.
  input.characterLimit = ChatEntry::kLongestMessage;
  input.label->Wrap();
  input.onSelect.AddListener(&chat, &Chat::OnInputfieldSelected);
  // The send button and the keyboard reach the chat by different methods: `SendMessage` on a
  // press, `OnEnterSend` when the keyboard closes.
  input.onKeyboardClosed.AddListener(&chat, &Chat::OnEnterSend);
  chat.inputFieldChat = &input;
  chat.inputFieldPlaceHolderText = input.placeholder;
}

void AddEmotePicker(Chat& chat, SceneObject& window) {
  // In place of the phrases, and springing from its button.
  constexpr LayoutRect kPlace = At::BottomEdge(100, {kPadding, 0, kPadding, kPhrasesY}).WithPivot({0.05f, 0});
  SceneObject& picker =
      Kit::AddPanel(window, Theme::Neon(Theme::Rounded(Theme::kSheet, 28), Theme::kPink), kPlace).Object();
  // Without this, a tap between two emotes could fall through to the phrases underneath.
  picker.blocksTaps = true;
  Kit::PopIn(picker);
  SceneObject& row = Kit::AddRow(picker, 6).Object();
  for (int number = 0; number < kEmoteCount; ++number) {
    Kit::ButtonSkin& emote = Kit::AddPressable(row, "emote-" + std::to_string(number), At::Size(76, 76))
                                 .OnClick(chat, [&chat, number] { chat.OnEmotePressed(number); });
    Kit::AddImage(*emote.face, EmotePicture(number));
  }
  chat.emotesPopup = &picker;
}

// The touch tracker sits on the outer frame, which keeps its full size while the sheet inside it
// springs from 0.85 to 1, so the area that counts as outside does not move with the animation. The
// parts are added from back to front: the picker comes last, to lie over the phrases.
void AddWindow(Chat& chat) {
  chat.openedChat = &chat.Object().AddChild("Opened", LiveLayout::kChatWindow);
  chat.openedChat->SetActive(false);
  chat.openedChat->blocksTaps = true;
  chat.chatTouchTracker = &chat.openedChat->Add<TouchTracker>();
  chat.chatTouchTracker->OnTouchOutOfRect.AddListener(&chat, &Chat::CloseChat);

  SceneObject& window =
      Kit::AddPanel(*chat.openedChat, Theme::kSheet, At::Fill().WithPivot({0.1f, 0})).Object();
  Kit::PlayOnEnable(window, 0.2f)
      .Scale(window, {{0, 0.85f}, {0.2f, 1, Ease::OutQuad}})
      .Fade(window, {{0, 0}, {0.12f, 1}});
  AddHeader(chat, window);
  AddList(chat, window);
  AddPhrases(chat, window);
  AddInput(chat, window);
  AddEmotePicker(chat, window);
}

}  // namespace

PhotonChatGUI& BuildChat(SceneObject& canvas, SceneObject& rack) {
  // Beside the chat and not in it, so that it goes on listening while that is open or hidden.
  auto& opener = canvas.AddChild("ChatButton").Add<ChatButton>();
  auto& chat = canvas.AddChild("Chat", At::Fill()).Add<Chat>();
  // `AddBar` is what sets `chat.closedChat`, which the next line reads, so these two cannot be
  // swapped.
  opener.button = &AddBar(chat);
  opener.chatTransform = chat.closedChat;
  // Marks the rack's left edge for the opener with an object of no size.
  opener.ticketTransform = &rack.AddChild("LeftEnd", At::Left({}, {}));
  AddWindow(chat);
  return chat;
}
