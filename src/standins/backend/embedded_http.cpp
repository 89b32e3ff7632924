/*
 * Decides by the URL whether the core or the real network answers a request.
 */
#include "standins/backend/embedded_http.h"

#include <fmt/format.h>

#include "protocol/wire.h"

void EmbeddedHttp::Start(HttpRequest request, Callback onDone) {
  // The query is left out of the comparison; without a `?`, `substr` keeps the whole URL.
  if (request.url.substr(0, request.url.find('?')) == fmt::format("{}{}", kUrl, protocol::kLocationPath)) {
    server::Answer answer = core.Locate();
    onDone({answer.status, std::move(answer.body)});
  } else if (network) {
    network->Send({}, std::move(request), std::move(onDone));
  } else {
    onDone({.error = "There is no network"});
  }
}
