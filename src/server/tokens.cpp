/*
 * Issues, looks up and revokes the tokens that stand for a player. The table holds digests, so a
 * token that comes in is hashed before it is compared.
 */
#include "server/tokens.h"

#include "server/limits.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr std::chrono::hours kLifetime{24};
constexpr size_t kTokenBytes = 32;

}  // namespace

std::string IssueToken(Database& db, TokenKind kind, const std::string& player, Time now) {
  std::string token = RandomHex(kTokenBytes);
  db.Execute("INSERT INTO tokens VALUES(?, ?, ?, ?)", Digest(token), kind, player, Time(now + kLifetime));
  // Runs after the insert, so the new token counts towards the limit and the oldest ones go.
  // SQLite takes OFFSET only with a LIMIT, and -1 means no limit.
  db.Execute(
      "DELETE FROM tokens WHERE rowid IN "
      "(SELECT rowid FROM tokens WHERE player = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      player, kind, limits::kTokensPerPlayer);
  return token;
}

std::optional<std::string> TokenHolder(Database& db, TokenKind kind, std::string_view token, Time now) {
  // The expiry was fixed at issue and a lookup does not extend it; at exactly 24 hours the token
  // is already refused.
  return db.Value<std::string>("SELECT player FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
                               Digest(token), kind, now);
}

void RevokeOtherTokens(Database& db, const std::string& player, std::string_view keptToken) {
  // The condition names no kind, so chat tokens go as well as sessions.
  db.Execute("DELETE FROM tokens WHERE player = ? AND digest != ?", player, Digest(keptToken));
}

}  // namespace server
