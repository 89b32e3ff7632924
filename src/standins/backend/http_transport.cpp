/*
 * Posts a backend call as JSON to the server, with the call's name as the end of the URL.
 */
#include "standins/backend/http_transport.h"

#include <fmt/format.h>

#include "platform/services.h"
#include "protocol/wire.h"

namespace {

constexpr double kTimeoutSeconds = 10;

}  // namespace

void HttpTransport::Send(BackendCall call, Http::Callback onAnswer) {
  HttpRequest request{
      .method = HttpRequest::Method::Post,
      .url = fmt::format("{}{}{}", serverUrl, protocol::kApiPath, call.name),
      .headers = {{"Content-Type", "application/json"}},
      .body = std::move(call.body),
      .timeoutSeconds = kTimeoutSeconds,
  };
  // A login has no ticket yet, so it goes without the header rather than with an empty one.
  if (!call.sessionTicket.empty()) {
    request.headers.emplace_back("Authorization",
                                 fmt::format("{}{}", protocol::kBearerPrefix, call.sessionTicket));
  }
  Services::Get<Http>().Send({}, std::move(request), std::move(onAnswer));
}
