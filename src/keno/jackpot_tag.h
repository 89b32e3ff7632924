#pragma once

#include <string>

#include "protocol/live_keno_rules.h"

/// "MINOR", "MAJOR" or "GRAND", in that jackpot's style.
std::string JackpotTag(protocol::JackpotType type);
