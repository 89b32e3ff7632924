/*
 * Runs one chat channel over connections whose frames arrive through Receive and leave through a
 * sink. A peer has to sign in with a chat token, then subscribe, and only then may publish, since
 * each step relies on what the one before it recorded. A published message is admitted and stored
 * in a transaction and then broadcast to the subscribers, the sender included. The subscriber list
 * and the counts by player change together and decide when a player is announced as joined or
 * left. A refusal thrown along the way ends in Receive, which answers it to that peer alone.
 */
#include "server/chat_relay.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/wire.h"
#include "server/api_error.h"
#include "server/profiles.h"
#include "server/secrets.h"
#include "server/tokens.h"

namespace server {
namespace {

using enum PlayFabErrorCode;

constexpr int kHistoryLength = 25;
/// How many of the latest messages may be repeated by others than their author.
constexpr int kRememberedMessages = 1000;

// The text is immutable and shared, so Broadcast prints a frame once however many subscribers
// receive it.
ChatFrame ToFrame(const Json& frame) { return std::make_shared<const std::string>(frame.dump()); }

Json Event(const char* name, Json members = Json::object()) {
  members["event"] = name;
  members["channel"] = protocol::kChatChannel;
  return members;
}

/// "12:00:00.500Z" gives "12:00:00.5Z", and "12:00:00.000Z" gives "12:00:00Z".
std::string WithoutTrailingZeros(std::string time) {
  // Without a fraction the zeros belong to the seconds: "12:00:00Z" would otherwise shrink to
  // "12:00:Z".
  if (!time.ends_with('Z') || time.find('.') == time.npos) return time;
  // The search starts just before the Z, so the erasure takes the Z along with the zeros, and the
  // last line puts it back.
  time.erase(time.find_last_not_of('0', time.size() - 2) + 1);
  if (time.ends_with('.')) time.pop_back();
  return time + 'Z';
}

/// Identifies a message however its JSON is spelled, since a client that repeats one writes it anew.
std::string Fingerprint(Json message) {
  if (const auto stamp = message.find("timestamp"); stamp != message.end() && stamp->is_string()) {
    *stamp = WithoutTrailingZeros(*stamp);
  }
  // A top-level member that is null counts the same as one left out. The message must be an
  // object, or get_ref throws; Admit makes sure of that through Fields.
  std::erase_if(message.get_ref<Json::object_t&>(),
                [](const auto& member) { return member.second.is_null(); });
  return Digest(message.dump());
}

}  // namespace

class ChatRelay::Peer : public ChatConnection {
 public:
  Peer(ChatRelay& relay, ChatSink sink) : relay(relay), sink(std::move(sink)) {}
  // The relay holds plain pointers to its peers, so a peer must leave the list before it dies. For
  // one that never subscribed this does nothing.
  ~Peer() override { relay.Unsubscribe(*this); }

  void Receive(std::string_view frame) override {
    try {
      Require(frame.size() <= limits::kChatFrameBytes, "The frame is too large", DataLengthExceeded);
      const Json request = ParseJson(frame);
      Act(Fields(request));
    } catch (const ApiError& error) {
      SendError(error.code, error.what());
    } catch (const std::exception& error) {
      // The details of an unexpected failure go to the log only; the client gets a fixed text.
      fmt::print(stderr, "A chat request failed: {}\n", error.what());
      SendError(InternalServerError, "The server failed");
    }
  }

  bool IsSignedIn() const override { return !player.empty(); }

  const std::string& PlayerId() const { return player; }
  void Send(ChatFrame frame) const { sink(std::move(frame)); }

 private:
  void Act(const Fields& request) {
    const std::string& op = request.Text("op");
    // Once signed in, a further signIn is refused as an unknown operation. The player therefore
    // stays the same while subscriptions are counted under that id.
    if (!IsSignedIn()) {
      Require(op == "signIn", "Sign in first", NotAuthenticated);
      return SignIn(request);
    }
    Require(request.Text("channel") == protocol::kChatChannel, "No such channel");
    if (op == "subscribe") {
      relay.Subscribe(*this);
    } else if (op == "unsubscribe") {
      relay.Unsubscribe(*this);
      Send(ToFrame(Event("unsubscribed")));
    } else {
      Require(op == "publish", "No such operation", InvalidRequest);
      relay.Publish(*this, request.Text("message", limits::kChatMessageBytes));
    }
  }

  void SignIn(const Fields& request) {
    const auto holder = TokenHolder(relay.db, TokenKind::Chat, request.Text("token"), relay.clock());
    // An empty holder equals no name, so a bad token and a wrong name are refused alike, and the
    // dereference below always has a value.
    Require(holder == request.Text("username"), "The chat token is not this player's, or has expired",
            NotAuthenticated);
    player = *holder;
    Send(ToFrame({{"event", "signedIn"}}));
  }

  void SendError(PlayFabErrorCode code, const char* message) const {
    Send(ToFrame({{"event", "error"}, {"Error", code}, {"ErrorMessage", message}}));
  }

  ChatRelay& relay;
  ChatSink sink;
  std::string player;
};

std::unique_ptr<ChatConnection> ChatRelay::Connect(ChatSink sink) {
  return std::make_unique<Peer>(*this, std::move(sink));
}

void ChatRelay::Subscribe(Peer& peer) {
  if (std::ranges::count(subscribers, &peer) == 0) {
    // The newcomer is counted before the announcement but listed after it, so the others hear the
    // new total and the newcomer doesn't hear of itself. A second device raises the count from 1
    // to 2 and announces nothing.
    if (++subscriptionsByPlayer[peer.PlayerId()] == 1) AnnouncePresence("joined", peer.PlayerId());
    subscribers.push_back(&peer);
  }
  peer.Send(ToFrame(Event("subscribed", {{"subscribers", subscriptionsByPlayer.size()}})));
  SendHistory(peer);
}

void ChatRelay::Unsubscribe(Peer& peer) {
  // The count drops only if the peer was really listed, so unsubscribing twice cannot take away
  // another device's subscription.
  if (std::erase(subscribers, &peer) == 0 || --subscriptionsByPlayer[peer.PlayerId()] > 0) return;
  // The size of the map is the announced number of subscribers, so a player at zero must go before
  // the announcement.
  subscriptionsByPlayer.erase(peer.PlayerId());
  AnnouncePresence("left", peer.PlayerId());
}

void ChatRelay::Publish(const Peer& peer, const std::string& payload) {
  Require(std::ranges::count(subscribers, &peer) > 0, "Subscribe first", NotAuthorized);
  // A refusal leaves by exception, so nothing is broadcast unless the message was admitted and the
  // transaction committed.
  db.Transact([&] { Admit(peer.PlayerId(), payload); });
  Broadcast(
      Event("messages", {{"senders", Json::array({peer.PlayerId()})}, {"messages", Json::array({payload})}}));
}

void ChatRelay::Admit(const std::string& sender, const std::string& payload) {
  // Loaded anew for each message, so a ban also stops a player who is already connected.
  const Player player = LoadPlayer(db, sender);
  Require(!player.banned && !player.deleted, "The player may not publish", NotAuthorized);

  const Json message = ParseJson(payload);
  const std::string& author = Fields(message).Text("playfabID");
  const std::string fingerprint = Fingerprint(message);
  // This comes before the author check, which is what lets others repeat a remembered message. It
  // is broadcast again but not stored twice.
  if (db.Exists("SELECT 1 FROM chat_messages WHERE fingerprint = ?", fingerprint)) return;

  Require(author == sender, "The message names another author", NotAuthorized);
  db.Execute("INSERT INTO chat_messages(fingerprint, author, payload) VALUES(?, ?, ?)", fingerprint, author,
             payload);
  // After inserting id 1500 this deletes up to id 500 and keeps the 1000 from 501 on.
  db.Execute("DELETE FROM chat_messages WHERE id <= last_insert_rowid() - ?", kRememberedMessages);
}

void ChatRelay::SendHistory(const Peer& peer) {
  Json senders = Json::array();
  Json messages = Json::array();
  // The inner query picks the newest rows and the outer one puts them back in the order they were
  // said: of ids 1 to 40, it yields 16 to 40.
  for (const auto& [author, payload] : db.Rows<std::string, std::string>(
           "SELECT author, payload FROM (SELECT * FROM chat_messages ORDER BY id DESC LIMIT ?) ORDER BY id",
           kHistoryLength)) {
    senders.push_back(author);
    messages.push_back(payload);
  }
  if (!messages.empty())
    peer.Send(ToFrame(Event("messages", {{"senders", senders}, {"messages", messages}})));
}

void ChatRelay::AnnouncePresence(const char* event, const std::string& player) {
  Broadcast(Event(event, {{"user", player}, {"subscribers", subscriptionsByPlayer.size()}}));
}

void ChatRelay::Broadcast(const Json& frame) {
  const ChatFrame shared = ToFrame(frame);
  for (const Peer* subscriber : subscribers) subscriber->Send(shared);
}

}  // namespace server
