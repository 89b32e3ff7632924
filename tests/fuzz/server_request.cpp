// The server's handling of what a player sends: HTTP requests, one after another as on a kept-alive
// connection, to a fresh core in which the device "fuzz" is signed in. A request with no Authorization
// header is sent with that player's session ticket.

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <nlohmann/json.hpp>

#include "server/http_route.h"
#include "server/limits.h"

namespace {

namespace http = boost::beast::http;

constexpr int kMaxRequests = 16;

server::Settings FixedSettings() {
  return {.country = "US",
          .clock =
              [] {
                return server::Time(std::chrono::sys_days(std::chrono::January / 5 / 2027) +
                                    std::chrono::hours(12));
              },
          .drawSource = server::SeededDraws(1)};
}

std::string SignIn(server::Core& core) {
  const server::Answer answer =
      core.Handle("LoginWithAndroidDeviceID", "",
                  R"({"TitleId":"starnolia","AndroidDeviceId":"fuzz","CreateAccount":true})");
  return nlohmann::json::parse(answer.body).at("SessionTicket");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  server::Core core(FixedSettings());
  const std::string bearer = "Bearer " + SignIn(core);

  boost::asio::const_buffer input(data, size);
  for (int i = 0; i < kMaxRequests && input.size() > 0; ++i) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(server::limits::kBodyBytes);
    parser.eager(true);
    boost::beast::error_code error;
    while (!parser.is_done() && input.size() > 0) {
      const size_t used = parser.put(input, error);
      input += used;
      if (error == http::error::need_more) break;
      if (error) return 0;
    }
    if (!parser.is_done()) {
      parser.put_eof(error);
      if (error || !parser.is_done()) return 0;
    }
    server::HttpRequest request = parser.release();
    if (request.find(http::field::authorization) == request.end())
      request.set(http::field::authorization, bearer);
    server::Route(core, request);
  }
  return 0;
}
