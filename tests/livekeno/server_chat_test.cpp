// The chat from end to end: real games on the real server program, in real time.

#include <future>

#include "backend/playfab_user_data.h"
#include "livekeno/chat/photon_chat_history.h"
#include "livekeno/chat_test.h"
#include "livekeno/live_keno_info_panel.h"
#include "lobby/profile/profile_popup.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "server/server_process.h"
#include "support/other_game.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Adds a real server process and a second game to the chat fixture. The two games share nothing
// but the server, so what one sees of the other has travelled through it.
class ServerChatTest : public ChatTest {
 protected:
  /// This game and another are in the live scene, with their chats open.
  void SetUp() override {
    // The server goes first, because both games need the address that it reports.
    StartServer();
    other.emplace(options.server);
    // The other game's taps block until they are done, so they run on a thread of their own while
    // this game enters the scene on the test's thread.
    auto otherJoins = std::async(std::launch::async, [this] { Join(*other); });
    EnterLiveScene();
    OpenChat();
    Await(otherJoins);
  }

  /// At the same address each time.
  void StartServer() {
    const std::string address = options.server.empty() ? "127.0.0.1:0" : options.server.substr(7);
    server.emplace(std::vector<std::string>{"--data", dataFile, "--listen", address, "--country", "US"});
    options.server = server->AwaitUrl();
  }

  // The buttons lead from the first screen to the open chat, and each appears only after the one
  // before it.
  static void Join(OtherGame& game) {
    for (const char* button : {"claim", "continue", "mode-LiveKeno", "chat"}) game.Tap(button);
  }

  /// Keeps this game running meanwhile.
  void Await(std::future<void>& task) {
    // A wait of zero seconds only polls, so this game's frames go on between the checks.
    WaitUntil([&] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 180);
    // Rethrows on this thread whatever exception ended the task.
    task.get();
  }

  void OtherSays(const std::string& text) {
    other->Tap("chat-input");
    other->Do("type " + text);
    other->WaitForText(text);
    other->Do("wait 0.5");  // for the upload of the history
    WaitForRow(text);
  }

  // Runs the server program a second time, as a command on the same data file, while the server
  // itself goes on. A failed assertion leaves only this function, not the test.
  void SetBanned(bool banned) {
    ASSERT_EQ(
        ServerProcess({"--data", dataFile, banned ? "ban" : "unban", PlayFabUserData::PlayFabId}).Wait(), 0);
  }

  // Members are destroyed in reverse order: the other game goes first, then the server, and the
  // folder with its data file last.
  TemporaryFolder serverFolder;
  std::string dataFile = serverFolder.Path() / "server.sqlite";
  std::optional<ServerProcess> server;
  std::optional<OtherGame> other;
};

TEST_F(ServerChatTest, TwoPlayersTalkAndOpenEachOthersProfiles) {
  EXPECT_EQ(Find<LiveKenoInfoPanel>().currentPlayerCount->GetText(), "2");
  OtherSays("Grüße 🍀");
  // With one message so far, index 0 is the other player's.
  const std::string otherName = Chat().CurrentMessages()[0]->messageObject().nickname;
  Wait(0.3);
  Tap("chat-avatar");
  WaitForText("Joined today");
  EXPECT_EQ(RichText::Plain(ProfilePopup::instance->playerName->GetText()), otherName);
  EXPECT_NE(otherName, PlayFabUserData::DisplayName());
  Back();  // closes the profile, and nothing else
  Wait(1);
  ASSERT_TRUE(CanTap("chat-input"));

  // Enough to push the other's own row out of view, so that any avatar there is this player's.
  for (int n = 1; n <= 6; ++n) Say("line " + std::to_string(n));
  Tap("chat-good-luck");
  // One row from the other player, six lines and the good-luck message make eight.
  WaitUntil([] { return Rows().size() == 8; });
  other->WaitForText(Rows().back());
  // The name already stands in chat rows, so the open profile is recognised by one occurrence
  // more.
  const int namesInRows = other->Count(PlayFabUserData::DisplayName());
  other->Tap("chat-avatar");
  other->WaitForText("Joined today");
  EXPECT_EQ(other->Count(PlayFabUserData::DisplayName()), namesInRows + 1);
  other->Tap("close");

  other->Tap("chat-emotes");
  other->Tap("emote-4");
  WaitForRow("emote 4");
  EXPECT_TRUE(Chat().CurrentMessages().back()->emotes[4]->ActiveInHierarchy());

  // Destroying the other game ends its connection, which the player count must notice.
  other.reset();
  WaitUntil([] { return Find<LiveKenoInfoPanel>().currentPlayerCount->GetText() == "1"; });
}

TEST_F(ServerChatTest, TheChatAndItsHistoryOutliveARestartOfTheServer) {
  Say("first");
  OtherSays("second");

  // SIGKILL leaves the server no chance to save on the way out, so what survives was written
  // before.
  server->Stop(SIGKILL);
  WaitUntil([] { return !PhotonChatManager::IsSubscribed(); });
  Wait(1.5);
  StartServer();
  WaitUntil([] { return PhotonChatManager::ReceivedAnyMessage; });
  // Two rows exactly: the history that comes back must not double what was already displayed.
  EXPECT_THAT(Rows(), ElementsAre("first", "second"));
  Say("third");
  other->WaitForText("third");

  OtherGame latecomer(options.server);
  auto joins = std::async(std::launch::async, [&] { Join(latecomer); });
  Await(joins);

  // A game that takes the channel for empty publishes the stored history, the other's message included.
  std::vector<std::string> repeated;
  PhotonChatManager::OnGetPhotonMessages.AddListener(this, [&](const std::vector<MessageObject>& batch) {
    for (const MessageObject& message : batch) repeated.push_back(*message.message);
  });
  PhotonChatManager::ReceivedAnyMessage = false;
  PhotonChatHistory::LoadChannelHistory(PhotonChatManager::chatClient);
  WaitUntil([&] { return repeated.size() == 3; }, 15);
  EXPECT_THAT(repeated, ElementsAre("first", "second", "third"));

  // A marker: once it has reached the latecomer, the repeated batch sent before it has had its
  // chance to add rows, and each older text must still appear once.
  Say("last");
  latecomer.WaitForText("last");
  for (const char* text : {"first", "second", "third"}) EXPECT_EQ(latecomer.Count(text), 1) << text;
  EXPECT_THAT(Rows(), SizeIs(4));
}

TEST_F(ServerChatTest, ABannedPlayerIsLockedOutByTheServerAndThenByTheirOwnGame) {
  SetBanned(true);
  Say("before my game knows");
  // The other player's message shows that this game still receives, and gives the banned message
  // time to turn up where it should not.
  OtherSays("still listening?");
  EXPECT_THAT(Rows(), ElementsAre("still listening?"));
  EXPECT_EQ(other->Count("before my game knows"), 0);

  // Until this fetch only the server knows of the ban; afterwards the game disables its own
  // controls.
  PlayFabUserData::GetBanStateFromPlayfab();
  WaitForText("You are banned!", 15);
  for (const char* control : {"chat-input", "chat-send", "chat-emotes", "chat-hello", "chat-thanks"}) {
    EXPECT_FALSE(CanTap(control)) << control;
  }

  SetBanned(false);
  PlayFabUserData::GetBanStateFromPlayfab();
  WaitForButton("chat-input", 15);
  Say("I am back");
  other->WaitForText("I am back");
}

}  // namespace
