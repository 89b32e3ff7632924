#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/database.h"

namespace server {

/// Stored by number.
enum class TokenKind { Session = 0, Chat = 1 };

/// A new unguessable token that stands for the player for a day.
std::string IssueToken(Database& db, TokenKind kind, const std::string& player, Time now);

/// The player whose token this is, unless it is unknown or has expired.
std::optional<std::string> TokenHolder(Database& db, TokenKind kind, std::string_view token, Time now);

void RevokeOtherTokens(Database& db, const std::string& player, std::string_view keptToken);

}  // namespace server
