/*
 * Builds the backend that the contract tests talk to, and the clients that talk to it. Each route
 * uses a core on a data file in a temporary folder; the Http route also puts a server thread in
 * front of it, and the presence of that thread decides which transport and chat dialer are handed
 * out. Answers arrive while RunUntil() runs frames, so a test has to go through it to see them.
 */
#include "standins/backend_contract.h"

#include <numeric>

#include "host/curl_http.h"
#include "platform/log.h"
#include "platform/services.h"
#include "standins/backend/bundled_backend_client.h"
#include "standins/backend/embedded_transport.h"
#include "standins/backend/http_transport.h"
#include "standins/chat/embedded_chat_link.h"
#include "standins/chat/web_socket_chat_link.h"

BackendContract::BackendContract() {
  Services::Provide<Http>(std::make_unique<CurlHttp>());
  Restart();
}

// Fails a test whose calls all answered as expected but which left faults in the log.
BackendContract::~BackendContract() { EXPECT_EQ(Log::FaultCount(), 0); }

void BackendContract::Restart() {
  // Users go before what they use: the clients, then the server thread, then the core. emplace()
  // destroys the old core before it builds the new one on the same file.
  players.clear();
  serverThread.reset();
  core.emplace(Settings());
  if (GetParam() == Route::Http) serverThread.emplace(*core);
}

server::Core BackendContract::Operator() { return server::Core(Settings()); }

BackendContract::Player& BackendContract::NewDevice() {
  std::unique_ptr<BackendTransport> transport = std::make_unique<EmbeddedTransport>(*core);
  if (serverThread) transport = std::make_unique<HttpTransport>(serverThread->Url());
  // A deque keeps earlier elements in place when it grows, so tests can hold several Player
  // references at once.
  return players.emplace_back(Player{std::make_unique<BundledBackendClient>("", std::move(transport))});
}

BackendContract::Player& BackendContract::SignIn(const std::string& deviceId) {
  Player& player = NewDevice();
  player.id = Call(player, &BackendClient::LoginWithAndroidDeviceID, deviceId, kCreate)->PlayFabId;
  return player;
}

ChatDialer BackendContract::Dialer() {
  return serverThread ? WebSocketChatDialer(serverThread->Url()) : EmbeddedChatDialer(*core);
}

void BackendContract::RunUntil(const std::function<bool()>& done) {
  // Measured in real time, as the test's own clock moves only through Advance().
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    engine.RunFrame(1.0 / 60);
    if (serverThread) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

Answered<ExecuteFunctionResult> BackendContract::Execute(Player& player, const std::string& name,
                                                         std::optional<FunctionParameters> parameters) {
  return Call(player, &BackendClient::ExecuteFunction, ExecuteFunctionRequest{name, std::move(parameters)});
}

Json BackendContract::Function(Player& player, const std::string& name,
                               std::optional<FunctionParameters> parameters) {
  return Json::parse(Execute(player, name, std::move(parameters))->FunctionResult);
}

server::Settings BackendContract::Settings() {
  const auto oneToTwenty = [](int) {
    server::Balls balls;
    std::iota(balls.begin(), balls.end(), 1);
    return balls;
  };
  // The clock is atomic because the server thread may read it while a test advances it.
  return {folder.Path() / "backend.sqlite", "DE", [this] { return now.load(); }, oneToTwenty};
}
