#pragma once

#include <string>

#include "standins/chat/chat_link.h"

/// Makes links to the relay of the server at an http or https address, by ws or wss. The links do their work
/// while they are asked to receive, and never block. Throws when the address is not of that kind.
ChatDialer WebSocketChatDialer(const std::string& serverUrl);
