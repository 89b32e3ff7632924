#pragma once

#include "server/core.h"
#include "standins/chat/chat_link.h"

/// Makes links to the relay of a core in this process, which must outlive them.
ChatDialer EmbeddedChatDialer(server::Core& core);
