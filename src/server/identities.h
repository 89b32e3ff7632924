#pragma once

#include "server/call.h"

/// Signing in, and the identities that lead to an account.
namespace server {

/// Stored by number.
enum class IdentityKind { AndroidDevice = 0, IosDevice = 1, Facebook = 2, Apple = 3 };

JsonText Login(const Call& call, IdentityKind kind);
JsonText Link(const Call& call, IdentityKind kind);
/// Unlinks the identity that the request names, or else any one of its kind.
JsonText Unlink(const Call& call, IdentityKind kind);

/// Empty when the player has linked none.
std::string FacebookIdOf(Database& db, const std::string& player);

}  // namespace server
