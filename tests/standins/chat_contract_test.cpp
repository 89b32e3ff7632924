/*
 * Checks the chat relay through real chat clients, by both routes. Prepare() signs a player in and
 * fetches a chat token, Join() connects and waits for the subscription, and Say() publishes and
 * waits for the echo. The clients are served from the frames that RunUntil() runs, so nothing is
 * reported between two waits. Since the relay handles one chatter's requests in order, a later
 * visible effect proves that an earlier message was dropped and is not merely late.
 */
#include <fmt/format.h>

#include "platform/device.h"
#include "platform/main_thread.h"
#include "platform/services.h"
#include "standins/backend_contract.h"
#include "standins/chat/relay_chat_client.h"

namespace {

using namespace testing;

const std::string kChannel = "LiveKeno";

/// A chat client that is served every frame, and a record of what it reports.
struct Chatter : IChatClientListener, Tracked {
  Chatter(const ChatDialer& dial, AuthenticationValues values)
      : client(std::make_unique<RelayChatClient>(*this, dial)), values(std::move(values)) {
    MainThread::OnPump.AddListener(this, [this] {
      // `client` is empty once a chatter has quit in OnGetMessages(), but the pump goes on
      // calling.
      if (client) client->Service();
    });
  }

  void OnConnected() override { client->Subscribe(kChannel); }
  void OnDisconnected(ChatDisconnectCause cause) override { causes.push_back(cause); }
  void OnSubscribed(const std::string&) override {}
  void OnUnsubscribed(const std::string&) override { presence.push_back("unsubscribed"); }
  void OnUserSubscribed(const std::string&, const std::string& user) override {
    presence.push_back('+' + user);
  }
  void OnUserUnsubscribed(const std::string&, const std::string& user) override {
    presence.push_back('-' + user);
  }
  void OnGetMessages(const std::string&, const std::vector<std::string>&,
                     const std::vector<std::string>& batch) override {
    for (const std::string& payload : batch) heard.push_back(Json::parse(payload).at("message"));
    // Destroys the client while it is still calling its listener, which it has to survive. The
    // loop comes first because `batch` may belong to the client.
    if (quitsOnMessage) client.reset();
  }

  // Zero also stands for not being subscribed, which is how the tests wait for joining, leaving
  // and a lost connection. It must not be called once the chatter has quit.
  int Count() const {
    return client->TryGetChannel(kChannel) ? client->TryGetChannel(kChannel)->subscriberCount : 0;
  }
  // True means only that the client took the message. Those that the relay drops pass this check
  // too.
  void Publish(const std::string& payload) { EXPECT_TRUE(client->PublishMessage(kChannel, payload)); }

  std::unique_ptr<ChatClient> client;
  AuthenticationValues values;
  std::vector<ChatDisconnectCause> causes;
  std::vector<std::string> presence;
  std::vector<std::string> heard;
  bool quitsOnMessage = false;
};

std::string Payload(const Chatter& author, const std::string& text, const char* time = "12:00:00Z") {
  // The text goes in unescaped, so it must not contain quotes or backslashes. Equal arguments give
  // an identical payload, which is how a test repeats a message.
  return fmt::format(R"({{"playfabID":"{}","message":"{}","timestamp":"2027-01-05T{}"}})",
                     author.values.username, text, time);
}

class Chat : public BackendContract {
 protected:
  Chatter& Prepare(const std::string& deviceId) {
    Player& player = SignIn(deviceId);
    const auto token = Call(player, &BackendClient::GetPhotonAuthenticationToken, "app");
    // Built in place in a deque, since the client and the pump both keep the chatter's address.
    return chatters.emplace_back(Dialer(),
                                 AuthenticationValues{player.id, token->PhotonCustomAuthenticationToken});
  }

  Chatter& Join(Chatter& chatter) {
    EXPECT_TRUE(chatter.client->Connect(chatter.values));
    RunUntil([&] { return chatter.Count() > 0; });
    return chatter;
  }
  Chatter& Join(const std::string& deviceId) { return Join(Prepare(deviceId)); }

  /// Returns once the relay has dealt with this and all that the chatter sent before.
  void Say(Chatter& chatter, const std::string& text) {
    chatter.Publish(Payload(chatter, text));
    Hear(chatter, text);
  }
  void Hear(Chatter& chatter, const std::string& text) {
    // Looks at the latest message only, so it times out if another one arrives behind the expected
    // one in the same frame.
    RunUntil([&] { return !chatter.heard.empty() && chatter.heard.back() == text; });
  }

  std::deque<Chatter> chatters;
};
INSTANTIATE_TEST_SUITE_P(, Chat, kBothRoutes);

TEST_P(Chat, SigningInNeedsThePlayersOwnLiveToken) {
  Chatter& ann = Prepare("ann");
  const Chatter& bob = Prepare("bob");
  const auto isRefused = [&](const AuthenticationValues& values) {
    ann.causes.clear();
    ann.client->Connect(values);
    RunUntil([&] { return !ann.causes.empty(); });
    return ann.causes == std::vector{ChatDisconnectCause::CustomAuthenticationFailed};
  };
  EXPECT_TRUE(isRefused({ann.values.username, "guessed"}));
  EXPECT_TRUE(isRefused({ann.values.username, bob.values.token}));
  // The token accepted until now is a day old after this, so the right name with the right token
  // is refused too.
  Advance(std::chrono::days(1));
  EXPECT_TRUE(isRefused(ann.values));
  EXPECT_FALSE(ann.client->Subscribe(kChannel));
}

TEST_P(Chat, SubscribersHearEachOtherAndAreCountedByPlayer) {
  Chatter& ann = Join("ann");
  Chatter& bob = Join("bob");
  Chatter& bobsTablet = Join("bob");
  Say(ann, "hi");
  Hear(bob, "hi");
  EXPECT_EQ(ann.Count(), 2);
  EXPECT_EQ(bobsTablet.Count(), 2);

  // Bob's tablet stays subscribed, so Ann must not be told yet that he left. She hears of it once,
  // when the tablet quits as well, and likewise heard of his arrival once for two devices.
  bob.client->Unsubscribe(kChannel);
  RunUntil([&] { return bob.Count() == 0; });
  bobsTablet.quitsOnMessage = true;
  Say(ann, "bye");
  RunUntil([&] { return ann.Count() == 1; });
  EXPECT_THAT(ann.presence, ElementsAre('+' + bob.values.username, '-' + bob.values.username));
  EXPECT_THAT(bob.presence, ElementsAre("unsubscribed"));
  EXPECT_THAT(bob.heard, ElementsAre("hi"));
}

TEST_P(Chat, OnlyOwnOrRepeatedMessagesOfUnbannedPlayersAreRelayed) {
  Chatter& ann = Join("ann");
  Chatter& bob = Join("bob");
  Say(ann, "real");
  // Bob may pass on what Ann really said but not speak for her. A new text or a time one second
  // later makes it a forgery, while the same instant written with more decimals is still a repeat.
  bob.Publish(Payload(ann, "forged"));
  bob.Publish(Payload(ann, "real", "12:00:01Z"));
  bob.Publish(Payload(bob, std::string(5000, 'x')));
  bob.Publish("not JSON");
  bob.Publish(Payload(ann, "real", "12:00:00.0000000Z"));
  Say(bob, "done");

  Operator().SetBanned(bob.values.username, true);
  bob.Publish(Payload(bob, "banned"));
  bob.Publish(Payload(ann, "real"));
  // Ann sees Bob leave only after the relay has dealt with his two messages before it. Neither was
  // heard by then, so the ban works on an open connection, even for repeats.
  bob.client->Unsubscribe(kChannel);
  RunUntil([&] { return ann.Count() == 1; });
  EXPECT_THAT(ann.heard, ElementsAre("real", "real", "done"));
}

TEST_P(Chat, TheRecentHistoryOutlivesARestartAndHoldsARepeatOnce) {
  Chatter& ann = Join("ann");
  for (int i = 1; i <= 27; ++i) Say(ann, std::to_string(i));
  // Taken now, because `ann` is destroyed by the next line. The chatters in turn must go before
  // the restart, as they may be connected to the old core.
  const std::string oldest = Payload(ann, "1");
  chatters.clear();
  Restart();

  Chatter& bob = Join("bob");
  bob.Publish(oldest);
  Hear(bob, "1");
  Chatter& late = Join("late");
  Hear(late, "27");
  // Of 27 messages the last 25 remain, "3" to "27". Had Bob's repeat of "1" been added again, the
  // history would begin with "4" and end with "1".
  EXPECT_EQ(late.heard.size(), 25);
  EXPECT_EQ(late.heard.front(), "3");
}

TEST_P(Chat, EachEndOfAConnectionIsReportedOnceAndItCanBeMadeAgain) {
  using enum ChatDisconnectCause;
  Chatter& ann = Join("ann");
  EXPECT_FALSE(ann.client->Connect(ann.values));
  ann.client->Disconnect(DisconnectByClientLogic);
  ann.client->Disconnect(DisconnectByClientLogic);
  // The end is reported in a later frame, not from within Disconnect(). The second call adds no
  // report, as the full list of causes shows further down.
  EXPECT_THAT(ann.causes, IsEmpty());
  Join(ann);

  auto& device = dynamic_cast<SimulatedDevice&>(Services::Get<Device>());
  device.online = false;
  RunUntil([&] { return ann.Count() == 0; });
  // No frame runs before the device is online again, so the attempt has to fail by the state at
  // the time of the call.
  ann.client->Connect(ann.values);
  device.online = true;
  Say(Join(ann), "back");
  EXPECT_THAT(ann.causes, ElementsAre(DisconnectByClientLogic, Exception, ExceptionOnConnect));

  // Only the Http route has a server whose end can cut the connection. The embedded client was
  // dialled on the core itself, which Restart() destroys.
  if (GetParam() == Route::Embedded) return;
  ann.causes.clear();
  Restart();
  RunUntil([&] { return !ann.causes.empty(); });
  EXPECT_THAT(ann.causes, ElementsAre(Exception));
}

}  // namespace
