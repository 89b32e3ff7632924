/*
 * Keeps one chat session as a small state machine, driven by Service. Connect dials a link and
 * sends the sign-in as its first frame; other requests are let through only after the relay's
 * signedIn has come back. Service takes the waiting frames from the link, and Dispatch turns each
 * into a change of state and at most one call to the listener. A disconnection is only noted when
 * it happens and is told to the listener by Service, so the listener isn't called from within its
 * own request.
 */
#include "standins/chat/relay_chat_client.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

using Json = nlohmann::json;

bool IsOnline() { return Services::Get<Device>().IsOnline(); }

}  // namespace

bool RelayChatClient::Connect(const AuthenticationValues& authentication) {
  if (state != State::Disconnected) return false;
  state = State::Connecting;
  if (IsOnline()) {
    link = dial();
    Send({{"op", "signIn"}, {"username", authentication.username}, {"token", authentication.token}});
  } else {
    // Connecting is already set, so the next Service reports ExceptionOnConnect, although the
    // caller gets true.
    LoseConnection();
  }
  return true;
}

void RelayChatClient::Disconnect(ChatDisconnectCause cause) {
  if (state == State::Disconnected) return;
  state = State::Disconnected;
  link.reset();
  subscription.reset();
  unreportedCauses.push_back(cause);
}

void RelayChatClient::Service() {
  const Owner self(this);
  if (!IsOnline()) LoseConnection();
  // The list is swapped out first, so a callback that disconnects again adds to a fresh list,
  // reported by the next Service.
  for (const ChatDisconnectCause cause : std::exchange(unreportedCauses, {})) {
    if (self.IsAlive()) listener.OnDisconnected(cause);
  }
  if (!self.IsAlive() || !link) return;

  // What a callback sends is answered in a later frame, also by the embedded relay.
  std::vector<std::string> frames;
  while (auto frame = link->Receive()) frames.push_back(std::move(*frame));
  // Read before the callbacks run: one of them may send a frame that ends the link, and the
  // relay's last answer would then be lost with it.
  const bool isBroken = link->IsBroken();
  for (const std::string& frame : frames) {
    Dispatch(frame);
    // A listener may have destroyed this client, or disconnected and dialled anew. The frames left
    // belong to the old link and must not change the new state.
    if (!self.IsAlive() || !unreportedCauses.empty()) return;
  }
  // Comes after the frames, so that a refused sign-in ends as CustomAuthenticationFailed and not
  // as ExceptionOnConnect.
  if (isBroken) LoseConnection();
}

bool RelayChatClient::Subscribe(const std::string& channel) {
  return Request({{"op", "subscribe"}, {"channel", channel}});
}

bool RelayChatClient::Unsubscribe(const std::string& channel) {
  return Request({{"op", "unsubscribe"}, {"channel", channel}});
}

bool RelayChatClient::PublishMessage(const std::string& channel, const std::string& message) {
  return Request({{"op", "publish"}, {"channel", channel}, {"message", message}});
}

const ChatChannel* RelayChatClient::TryGetChannel(std::string_view channel) const {
  return subscription && subscription->name == channel ? &*subscription : nullptr;
}

bool RelayChatClient::Request(const Json& request) {
  if (state != State::Connected || !IsOnline()) return false;
  Send(request);
  return true;
}

void RelayChatClient::Send(const Json& frame) {
  // Invalid UTF-8 in a message is replaced, where dump would otherwise throw.
  link->Send(frame.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void RelayChatClient::Dispatch(const std::string& frame) {
  std::function<void(IChatClientListener&)> notify;
  try {
    notify = Apply(Json::parse(frame));
  } catch (const Json::exception&) {
    Log::Warning("The chat relay sent a frame that can't be read");
  }
  if (notify) Guarded([&] { notify(listener); });
}

std::function<void(IChatClientListener&)> RelayChatClient::Apply(const Json& frame) {
  const std::string event = frame.at("event");
  if (event == "signedIn") {
    state = State::Connected;
    return &IChatClientListener::OnConnected;
  }
  if (event == "error") {
    Log::Warning("The chat relay refused a request: " + frame.at("ErrorMessage").get<std::string>());
    if (state == State::Connecting) Disconnect(ChatDisconnectCause::CustomAuthenticationFailed);
    return nullptr;
  }

  const std::string channel = frame.at("channel");
  if (event == "messages") {
    const std::vector<std::string> senders = frame.at("senders");
    const std::vector<std::string> messages = frame.at("messages");
    return [=](IChatClientListener& to) { to.OnGetMessages(channel, senders, messages); };
  }
  if (event == "unsubscribed") {
    subscription.reset();
    return [=](IChatClientListener& to) { to.OnUnsubscribed(channel); };
  }

  // These events carry the full list of subscribers, so the channel is replaced whole, before the
  // listener hears of it and may look it up.
  subscription = ChatChannel{channel, frame.at("subscribers")};
  if (event == "subscribed") return [=](IChatClientListener& to) { to.OnSubscribed(channel); };
  const std::string user = frame.at("user");
  if (event == "joined") return [=](IChatClientListener& to) { to.OnUserSubscribed(channel, user); };
  return [=](IChatClientListener& to) { to.OnUserUnsubscribed(channel, user); };
}

void RelayChatClient::LoseConnection() {
  Disconnect(state == State::Connecting ? ChatDisconnectCause::ExceptionOnConnect
                                        : ChatDisconnectCause::Exception);
}

RelayChatService::~RelayChatService() {
  for (const Ref<RelayChatClient>& client : clients) {
    if (client) client->Disconnect(ChatDisconnectCause::DisconnectByClientLogic);
  }
}

std::unique_ptr<ChatClient> RelayChatService::CreateClient(IChatClientListener& listener) {
  auto client = std::make_unique<RelayChatClient>(listener, dial);
  // Empty references go first, so the list doesn't grow with every client ever made.
  std::erase(clients, Ref<RelayChatClient>());
  clients.emplace_back(client.get());
  return client;
}
