// Chat frames from both ends. Each line of the input is a frame: the server's relay takes it from a
// signed-in player, and the game's chat client takes it as if the relay had sent it, along with what the
// relay answered. Every message that reaches the client is read as the chat reads it.

#include <chrono>
#include <deque>

#include <nlohmann/json.hpp>

#include "livekeno/chat/message_object.h"
#include "server/core.h"
#include "simulated_device.h"
#include "standins/chat/relay_chat_client.h"

namespace {

using Json = nlohmann::json;

/// Holds what the relay would send, until the client asks for it.
struct QueuedLink : ChatLink {
  explicit QueuedLink(std::deque<std::string>& inbox) : inbox(inbox) {}

  void Send(std::string) override {}
  std::optional<std::string> Receive() override {
    if (inbox.empty()) return std::nullopt;
    std::string frame = std::move(inbox.front());
    inbox.pop_front();
    return frame;
  }
  bool IsBroken() const override { return false; }

  std::deque<std::string>& inbox;
};

struct Reader : IChatClientListener {
  void OnConnected() override {}
  void OnDisconnected(ChatDisconnectCause) override {}
  void OnSubscribed(const std::string&) override {}
  void OnUnsubscribed(const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&,
                     const std::vector<std::string>& messages) override {
    for (const std::string& payload : messages) {
      if (const auto message = MessageObject::FromJson(payload)) {
        static_cast<void>(message->ToJson());
        static_cast<void>(message->GetLongID());
      }
    }
  }
};

server::Settings FixedSettings() {
  const auto noon = std::chrono::sys_days(std::chrono::January / 5 / 2027) + std::chrono::hours(12);
  return {
      .country = "US", .clock = [noon] { return server::Time(noon); }, .drawSource = server::SeededDraws(1)};
}

Json Call(server::Core& core, std::string_view name, std::string_view ticket, std::string_view body) {
  return Json::parse(core.Handle(name, ticket, body).body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideSimulatedDevice();
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  server::Core core(FixedSettings());
  const Json login = Call(core, "LoginWithAndroidDeviceID", "",
                          R"({"TitleId":"starnolia","AndroidDeviceId":"fuzz","CreateAccount":true})");
  const std::string ticket = login.at("SessionTicket");
  const std::string player = login.at("PlayFabId");
  const std::string token =
      Call(core, "GetPhotonAuthenticationToken", ticket, "{}").at("PhotonCustomAuthenticationToken");

  std::deque<std::string> inbox;
  auto line = core.ConnectChat([&inbox](server::ChatFrame frame) { inbox.push_back(*frame); });
  line->Receive(Json{{"op", "signIn"}, {"username", player}, {"token", token}}.dump());

  Reader reader;
  RelayChatClient client(reader, [&inbox] { return std::make_unique<QueuedLink>(inbox); });
  client.Connect({player, token});
  client.Service();

  size_t start = 0;
  while (start <= input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view frame = input.substr(start, end - start);
    if (line->IsSignedIn()) line->Receive(frame);
    inbox.emplace_back(frame);
    client.Service();
    static_cast<void>(MessageObject::FromJson(frame));
    start = end + 1;
  }
  static_cast<void>(MessageObject::ListFromJson(input));
  return 0;
}
