#pragma once

#include "server/call.h"

/// Named JSON objects that a group's members share. Anybody may join a group; others are refused its objects
/// with NotAuthorized.
namespace server {

JsonText AddUserToGroup(const Call& call);
JsonText GetObjects(const Call& call);
JsonText SetObjects(const Call& call);

}  // namespace server
