#pragma once

#include "server/call.h"

namespace server {

/// Checks who is calling and what they may do, then runs the named call.
JsonText Dispatch(std::string_view name, Call call);

}  // namespace server
