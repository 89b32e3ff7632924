/*
 * Sends raw requests to an HTTP server on its own thread and checks what comes back before it
 * hangs up. Each exchange uses a new connection, so one bad request after another also shows that
 * the server goes on serving. The second test sends too little and expects the server to end the
 * connection itself.
 */
#include <gmock/gmock.h>

#include "server/raw_socket.h"
#include "server/server_thread.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kUpgrade =
    "GET /chat HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
    "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";

TEST(HttpServer, AnswersEachBadRequestWithAnErrorAndServesOn) {
  server::Core core({.country = "DE"});
  const ServerThread server(core);
  // Request, expected HTTP status and expected error code in the body.
  const std::tuple<std::string, int, int> cases[] = {
      {"nonsense\r\n\r\n", 400, 1000},
      {"GET /api/GetTime HTTP/1.0\r\n\r\n", 404, 1071},
      {"GET /check HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", 413, 1146},
      {PostText("GetTime", "{}"), 401, 1074},
      {PostText("GetTime", "{}", "guessed"), 401, 1074},
      {PostText("NoSuchCall", "{}"), 404, 1071},
      {PostText("LoginWithApple", "{"), 400, 3},
      {PostText("LoginWithApple", "[]"), 400, 1000},
      {PostText("LoginWithApple", "{\"TitleId\":\"\xff\"}"), 400, 3},
      {PostText("LoginWithApple", R"({"TitleId":"starnolia","IdentityToken":7})"), 400, 1000},
      {PostText("LoginWithApple", std::string(100'000, '[') + std::string(100'000, ']')), 400, 3},
      {PostText("LoginWithApple", std::string(3'000'000, ' ')), 413, 1146},
  };
  for (const auto& [request, status, code] : cases) {
    EXPECT_THAT(Exchange(server.Url(), request), AllOf(StartsWith(fmt::format("HTTP/1.1 {}", status)),
                                                       HasSubstr(fmt::format("\"Error\":{},", code))))
        << request.substr(0, 60);
  }
  EXPECT_THAT(Exchange(server.Url(), "GET /check?access_key=k&output=json HTTP/1.0\r\n\r\n"),
              HasSubstr(R"({"continent_code":"EU","country_code":"DE","location":{"is_eu":true}})"));
}

TEST(HttpServer, HangsUpOnSlowAndSilentPeers) {
  server::Core core({});
  // Declared after the core, which it refers to, so it stops first.
  const ServerThread server(core, std::chrono::milliseconds(200));
  // Silence, half a request line, one body byte of nine, and an upgrade with nothing after it.
  // Exchange throws after a minute without data, so not throwing means the server hung up.
  const std::string_view openings[] = {"", "POST /api/GetTime HTT",
                                       "POST /api/GetTime HTTP/1.1\r\nContent-Length: 9\r\n\r\n{", kUpgrade};
  for (const std::string_view opening : openings) EXPECT_NO_THROW(Exchange(server.Url(), opening)) << opening;
}

}  // namespace
