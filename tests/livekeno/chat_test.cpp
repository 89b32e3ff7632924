/*
 * Drives the live scene's chat from both ends: payloads are handed to the manager as if its client
 * had received them, and the player's taps and typing go through the real window. The results are
 * read from the visible rows, from the message history and from the history objects stored for the
 * group. Rows are ordered by the time of sending, while the history and its upload follow the
 * order of arrival. The connection tests restart the client, one with a bad token and one against
 * a relay that does not answer.
 */
#include "livekeno/chat_test.h"

#include <fmt/format.h>

#include "backend/backend.h"
#include "backend/playfab_user_data.h"
#include "foundation/qb_time.h"
#include "livekeno/chat/chat_entry.h"
#include "livekeno/chat/photon_chat_history.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "lobby/loader.h"
#include "lobby/profile/avatar_sprites_asset.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/profile/user_avatar.h"
#include "platform/config.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A relay that never answers, and the times at which the game called it and gave up on it.
class SilentChat : public ChatService {
 public:
  // In seconds of the frame clock, one entry for each call that took effect.
  std::vector<double> connects, disconnects;

  std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) override {
    return std::make_unique<Client>(*this, listener);
  }

 private:
  struct Client : ChatClient {
    Client(SilentChat& relay, IChatClientListener& listener) : relay(relay), listener(listener) {}

    bool Connect(const AuthenticationValues&) override {
      // A second call during an attempt is refused and not recorded, so the times list distinct
      // attempts.
      if (std::exchange(connecting, true)) return false;
      relay.connects.push_back(FrameClock::Time());
      return true;
    }
    void Disconnect(ChatDisconnectCause cause) override {
      // Without an attempt under way there is nothing to give up, and no cause is queued.
      if (!std::exchange(connecting, false)) return;
      relay.disconnects.push_back(FrameClock::Time());
      causes.push_back(cause);
    }
    void Service() override {
      // Causes wait for Service, so the listener is not called from inside Disconnect. The queue
      // is emptied before the loop, which lets the listener disconnect again without disturbing
      // the iteration.
      for (const ChatDisconnectCause cause : std::exchange(causes, {})) listener.OnDisconnected(cause);
    }
    bool Subscribe(const std::string&) override { return false; }
    bool Unsubscribe(const std::string&) override { return false; }
    bool PublishMessage(const std::string&, const std::string&) override { return false; }
    const ChatChannel* TryGetChannel(std::string_view) const override { return nullptr; }

    SilentChat& relay;
    IChatClientListener& listener;
    bool connecting = false;
    std::vector<ChatDisconnectCause> causes;
  };
};

class ChatWindowTest : public ChatTest {
 protected:
  void SetUp() override {
    // A fixed time just after noon gives the tests for message times and relative dates a known
    // today.
    options.now = DateTime(2027, 1, 5, 12, 1, 0);
    EnterLiveScene();
  }

  /// Messages of a stranger that read as their numbers, and were sent in that order, a second apart.
  std::vector<MessageObject> Numbered(int first, int last) const {
    std::vector<MessageObject> messages;
    for (int n = first; n <= last; ++n) {
      // Message 1 is dated 99 seconds before the start and message 43 57 seconds before it, so for
      // numbers below 100 they are older than anything the player says. The same number in two
      // batches has the same sender and time, and so counts as the same message.
      messages.push_back({"STRANGER", "Grace", "2", std::to_string(n), {}, options.now->AddSeconds(n - 100)});
    }
    return messages;
  }

  /// Hands payloads to the manager as its client does.
  void ReceivePayloads(const std::vector<std::string>& payloads) {
    static_cast<IChatClientListener&>(*PhotonChatManager::instance).OnGetMessages({}, {}, payloads);
    // Gives the window its frames to build the rows before a test reads them.
    RunFrames(2);
  }
  void Receive(const std::vector<MessageObject>& messages) {
    std::vector<std::string> payloads;
    for (const MessageObject& message : messages) payloads.push_back(message.ToJson());
    ReceivePayloads(payloads);
  }

  // Empty when the badge is hidden, which tells that apart from a shown number.
  static std::string Badge() {
    return Chat().unreadMessagedHolder->ActiveSelf() ? Chat().unreadMessagedText->GetText() : "";
  }

  /// The texts in each of the group's objects, joined by commas.
  std::vector<std::string> StoredParts() {
    std::vector<std::string> parts;
    const auto onAnswer = [&](const GetObjectsResponse& stored) {
      for (const auto& [name, object] : stored.Objects) {
        std::vector<std::string> texts;
        // Expects text messages only, since the text is dereferenced without asking whether the
        // message is an emote.
        for (const auto& each : MessageObject::ListFromJson(object.DataObject))
          texts.push_back(*each.message);
        parts.push_back(fmt::format("{}={}", name, fmt::join(texts, ",")));
      }
    };
    Backend().GetObjects({PhotonChatHistory::chatGroupID(), "group"}, {this, onAnswer, {}});
    // The answer is written into the local list by reference, so it has to arrive within this
    // wait.
    Wait(0.5);
    return parts;
  }
};

TEST_F(ChatWindowTest, APayloadIsReadAndWrittenUnchangedAndABrokenOneIsLeftOutOfItsBatch) {
  const std::string text =
      R"({"playfabID":"A","nickname":"Zoë","avatarID":"3","message":"hi 🎉","emote":null,"timestamp":"2027-01-05T11:00:00.1234567Z"})";
  const std::string emote =
      R"({"playfabID":"B","nickname":"Bo","avatarID":"-7","message":null,"emote":"99","timestamp":"2027-01-05T11:00:01Z"})";
  std::string notUtf8 = text;
  // One byte replaces the h; 0xff cannot occur in UTF-8.
  notUtf8.replace(text.find("hi"), 1, "\xff");

  // Four broken payloads surround the two good ones: cut-off JSON, invalid UTF-8, an array instead
  // of an object, and a number as the timestamp.
  ReceivePayloads({"{", text, notUtf8, "[]", R"({"playfabID":"C","timestamp":7})", emote});

  ASSERT_THAT(Rows(), ElementsAre("hi 🎉", "emote 99"));
  // The text must come back byte for byte, with its seven decimals of a second and its explicit
  // null; the emote has no decimals and must not gain any.
  EXPECT_EQ(PhotonChatHistory::chatHistory[0].ToJson(), text);
  EXPECT_EQ(PhotonChatHistory::chatHistory[1].ToJson(), emote);
  // The sender's id A, then the date and the time to the second, with no separators.
  EXPECT_EQ(PhotonChatHistory::chatHistory[0].GetShortID(), "A01/05/202711:00:00");
}

TEST_F(ChatWindowTest, RowsStandOnceInTheOrderOfTheirTimesAndThePreviewShowsTheLatest) {
  Receive(Numbered(3, 4));
  // Message 3 arrives a second time and messages 1 and 2 arrive late.
  Receive(Numbered(1, 3));

  EXPECT_THAT(Rows(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(Chat().previewElement->message->GetText(), "4");
  EXPECT_EQ(Badge(), "4");
  for (int index = 0; const ChatEntry* row : Chat().CurrentMessages()) {
    // The scene's children must stand in the same order as the list, or the rows would be drawn
    // out of order.
    EXPECT_EQ(row->Object().SiblingIndex(), index++);
  }

  // The same sender under a new name: the rows of the earlier messages have to change with it, so
  // the old name disappears everywhere.
  auto renamed = Numbered(5, 5);
  renamed[0].nickname = "Admiral";
  renamed[0].avatarID = "5";
  Receive(renamed);
  OpenChat();
  EXPECT_FALSE(Shows("Grace"));
}

TEST_F(ChatWindowTest, ARowWhoseAvatarCanNotBeDownloadedStillAppears) {
  auto fromFacebook = Numbered(1, 1);
  fromFacebook[0].avatarID = "/1000";  // a Facebook id that names nobody
  Receive(fromFacebook);
  const ChatEntry& row = *Chat().CurrentMessages().front();
  // The row stays inactive until its picture is settled, even when that ends with the placeholder.
  WaitUntil([&] { return row.Object().ActiveSelf(); });
  EXPECT_EQ(row.userAvatar->ShownPicture(), AvatarSpritesAsset::instance->placeholderAvatar);
}

TEST_F(ChatWindowTest, ThirtyRowsAreKeptAndWhatWasReadIsNotCountedOnTheNextVisit) {
  Receive(Numbered(1, 40));
  EXPECT_EQ(Badge(), "30");
  EXPECT_THAT(Chat().chatEntriesHolder->Children(), SizeIs(30));
  // Of 40 messages the newest 30 stay, 11 to 40.
  EXPECT_EQ(Rows().front(), "11");

  OpenChat();
  // Arrives while the window is open and so counts as read at once; the kept rows are now 12 to
  // 41.
  Receive(Numbered(41, 41));
  Tap("chat-close");
  EXPECT_EQ(Badge(), "");
  EXPECT_THAT(PhotonChatManager::ReadMessageIds(), SizeIs(30));

  Tap("home");
  WaitForButton("mode-LiveKeno");
  EXPECT_FALSE(PhotonChatManager::IsSubscribed());
  EXPECT_THAT(PhotonChatHistory::chatHistory, IsEmpty());
  ReturnToLiveScene();
  // Of these the newest 30 are kept, 14 to 43. The ids remembered as read reach up to 41, which
  // leaves 42 and 43 unread.
  Receive(Numbered(12, 43));
  EXPECT_EQ(Badge(), "2");
}

TEST_F(ChatWindowTest, OnlyAnEmptyChannelIsSeededFromTheStoredHistory) {
  const auto store = [this](const std::vector<std::string>& texts, std::string unreadable) {
    std::vector<MessageObject> messages;
    for (int n = 0; const std::string& text : texts) {
      messages.push_back(MessageObject::FromPlayer(text, {}));
      // Messages written in the same instant would have equal times, so each is moved a second
      // further to fix the order.
      messages.back().timestamp = messages.back().timestamp.AddSeconds(++n);
    }
    Backend().SetObjects(
        {PhotonChatHistory::chatGroupID(), "group"},
        {{.ObjectName = "chatHistoryPart1", .EscapedDataObject = MessageObject::ListToJson(messages)},
         {.ObjectName = "chatHistoryPart2", .EscapedDataObject = std::move(unreadable)}},
        {this, {}, {}});
    Wait(0.5);
  };
  Tap("home");
  WaitForButton("mode-LiveKeno");
  // The second part holds a number where a message belongs; the first part must still be read.
  store({"older", "newer"}, "[7]");
  ReturnToLiveScene();
  EXPECT_THAT(Rows(), ElementsAre("older", "newer"));

  Tap("home");
  WaitForButton("mode-LiveKeno");
  // After the first visit the channel is no longer empty, so this replacement in the store must
  // not show up.
  store({"only stored"}, "[]");
  ReturnToLiveScene();
  EXPECT_THAT(Rows(), ElementsAre("older", "newer"));
}

TEST_F(ChatWindowTest, AReaderWhoScrolledBackStaysPutUntilTheyWrite) {
  Receive(Numbered(1, 20));
  OpenChat();
  Drag("chat-list", {0, -200});
  // Lets the list come to rest, since the row's height is compared below.
  Wait(4);
  // This is message 11. The test stays below the limit of 30 rows, so the row is not dropped while
  // it is being watched.
  const SceneObject& row = Chat().CurrentMessages()[10]->Object();
  const float height = row.WorldPosition().y;

  Receive(Numbered(21, 21));
  EXPECT_NEAR(row.WorldPosition().y, height, 1);
  EXPECT_TRUE(CanTap("chat-newest"));

  Say("back again");
  Wait(0.5);
  // Position 0 is the newest end of the list.
  EXPECT_NEAR(Chat().chatEntriesHolder->AnchoredPosition().y, 0, 0.1);
  EXPECT_FALSE(CanTap("chat-newest"));
}

TEST_F(ChatWindowTest, WhatPlayersWriteIsShownLiterallyAtABoundedLengthAndOwnWordsAreFiltered) {
  auto hostile = Numbered(1, 1);
  hostile[0].nickname = "<size=900%>Mallory the Great";
  hostile[0].message = "<color=red>" + std::string(3000, 'x');
  Receive(hostile);
  OpenChat();
  Say("<b>shit</b>");

  // Tags count as plain characters. The nickname is cut to 15, 11 for the tag and 4 letters, and
  // the message to 100: 11 for the tag, 88 times x and the ellipsis. The player's own word is
  // masked inside its tags.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({std::string("<size=900%>Mall"), std::string("<b>****</b>"),
                                              "<color=red>" + std::string(88, 'x') + "…"}));
}

TEST_F(ChatWindowTest, TimesReadRelativeToToday) {
  // The calendar date decides, not the hours passed: 23:50 is only some twelve hours back but
  // already yesterday. A time in the far future reads as one day ago instead of giving a negative
  // count.
  for (const auto& [time, text] :
       std::vector<std::pair<DateTime, std::string>>{{DateTime(2027, 1, 5, 0, 5), "Today at 12:05AM"},
                                                     {DateTime(2027, 1, 4, 23, 50), "Yesterday at 11:50PM"},
                                                     {QBTime::UtcNow().AddDays(-2.6), "3 Days ago"},
                                                     {QBTime::UtcNow().AddDays(-1200), "1,200 Days ago"},
                                                     {DateTime::MaxValue(), "1 Day ago"}}) {
    EXPECT_EQ(ChatEntry::ConvertTimestamp(time), text);
  }
}

TEST_F(ChatWindowTest, TheTenthAttemptWithinTwentySecondsStaysLocal) {
  OpenChat();
  for (int n = 1; n <= 8; ++n) Say(std::to_string(n));
  // The ninth attempt; the emote below is the tenth, as ready-made messages count like typed ones.
  Tap("chat-thanks");
  Tap("chat-emotes");
  WaitForButton("emote-6");
  Wait(0.5);
  Tap("emote-6");
  Wait(0.5);
  // The refused emote has a row but is not in the history, so it is not part of what gets
  // uploaded.
  EXPECT_THAT(PhotonChatHistory::chatHistory, SizeIs(9));
  EXPECT_EQ(Rows().back(), "emote 6");
  EXPECT_TRUE(Shows("Not sent due to spam"));

  // By now the earlier attempts lie more than twenty seconds back and no longer count.
  Wait(20);
  Say("calm again");
  EXPECT_THAT(PhotonChatHistory::chatHistory, SizeIs(10));
}

TEST_F(ChatWindowTest, EachSendUploadsTheNewestMessagesInFiveParts) {
  OpenChat();
  Receive(Numbered(1, 6));
  Say("a");
  // Five messages go into each part in turn, and parts left over are written empty.
  EXPECT_THAT(StoredParts(), ElementsAre("chatHistoryPart1=1,2,3,4,5", "chatHistoryPart2=6,a",
                                         "chatHistoryPart3=", "chatHistoryPart4=", "chatHistoryPart5="));

  Receive(Numbered(7, 24));
  Config::Override("chat.groupID", "00000000000000A1");  // one that the player has to join first
  Say("b");
  Wait(0.5);
  const auto parts = StoredParts();
  ASSERT_THAT(parts, SizeIs(5));
  // In order of arrival the history is 1 to 6, a, 7 to 24, b, which makes 26 messages. Five parts
  // hold 25, so message 1 falls out, and a sits in the second part although it was written later
  // than 24.
  EXPECT_EQ(parts.front(), "chatHistoryPart1=2,3,4,5,6");
  EXPECT_EQ(parts.back(), "chatHistoryPart5=21,22,23,24,b");
}

TEST_F(ChatWindowTest, APressOutsideClosesTheWindowButNotOneOnTheKeyboardOrAProfile) {
  OpenChat();
  Tap("chat-input");
  Keyboard::Type("hello");
  Wait(0.5);
  Tap("keyboard-done");
  WaitForRow("hello");
  Wait(0.5);
  Tap("chat-avatar");
  WaitForButton("close");
  Wait(0.5);
  Tap("close");
  Wait(1);
  EXPECT_FALSE(ProfilePopup::IsActive());
  EXPECT_TRUE(PhotonChatGUI::isOpen);

  // Pushed as raw input, because the point lies on no button that Tap could name.
  for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
    Input::Push({kind, {900, 400}});
  }
  RunFrames(2);
  EXPECT_FALSE(PhotonChatGUI::isOpen);

  DrawFinishedBottomUI::DrawFinishedBottomUIShow.Invoke();
  RunFrames();
  EXPECT_FALSE(CanTap("chat"));
  DrawFinishedBottomUI::DrawFinishedBottomUIHide.Invoke();
  RunFrames();
  EXPECT_TRUE(CanTap("chat"));
}

TEST_F(ChatWindowTest, TheWindowCountsAsClosedOnceTheAppOrTheSceneIsLeft) {
  OpenChat();
  Away(5);
  EXPECT_FALSE(PhotonChatGUI::isOpen);

  OpenChat();
  // Leaves the scene without a tap, so no press outside the window can be what closes it.
  Loader::GoTo(Loader::LoadTarget::Lobby);
  WaitForButton("mode-LiveKeno");
  EXPECT_FALSE(PhotonChatGUI::isOpen);
}

TEST_F(ChatWindowTest, AMessageWithoutAConnectionSaysSoAndARefusedTokenIsReplaced) {
  OpenChat();
  PlayFabUserData::PhotonToken = "expired";
  // Starts a new connection with the bad token, so the message that follows finds no channel.
  PhotonChatManager::instance->InitClient();
  Say("anyone?");
  EXPECT_TRUE(Shows("Not sent: no connection"));

  WaitUntil(PhotonChatManager::IsSubscribed, 3);
  Say("there you are");
  // Only the second message counts; the one that failed was not kept or sent later.
  EXPECT_THAT(PhotonChatHistory::chatHistory, SizeIs(1));
}

TEST_F(ChatWindowTest, AnAttemptThatHangsIsGivenUpQuicklyAtFirstAndThenPatiently) {
  SilentChat& relay = Services::Provide<ChatService>(std::make_unique<SilentChat>());
  const double start = FrameClock::Time();
  PhotonChatManager::instance->InitClient();
  // Attempts are given up 2, 4 and so on to 18 seconds after the start, then at 28 and 38, which
  // makes 11. The next would come at 48, after this wait. With the first call and one after each
  // giving up there are 12 connects.
  Wait(45);

  // Every 2 seconds for the first 20, then every 10, and each time a new attempt a second later.
  ASSERT_THAT(relay.disconnects, SizeIs(11));
  ASSERT_THAT(relay.connects, SizeIs(12));
  std::vector<long> gaps;
  double last = start;
  for (std::size_t n = 0; n < relay.disconnects.size(); ++n) {
    EXPECT_NEAR(relay.connects[n + 1] - relay.disconnects[n], 1, 0.05);
    // Each gap runs from the previous giving up, the first one from the start.
    gaps.push_back(std::lround(relay.disconnects[n] - std::exchange(last, relay.disconnects[n])));
  }
  EXPECT_THAT(gaps, ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10));
}

}  // namespace
