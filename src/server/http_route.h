#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/core.h"

namespace server {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers a whole request that is no WebSocket upgrade: a call, the location lookup, or a refusal.
Answer Route(Core& core, const HttpRequest& request);

}  // namespace server
