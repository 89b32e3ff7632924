/*
 * Finds, creates and changes the link between an account and the secrets that sign it in, such as
 * device ids and identity tokens. The identities table holds a digest of each secret, and lookups
 * compare digests. Login finds the owner or creates an account, then issues a session ticket; Link
 * and Unlink change the rows of the player who calls. What differs between kinds comes from one
 * table of rules.
 */
#include "server/identities.h"

#include "protocol/wire.h"
#include "server/profiles.h"
#include "server/secrets.h"
#include "server/tokens.h"

namespace server {
namespace {

using enum PlayFabErrorCode;

constexpr size_t kIdBytes = 8;

struct IdentityRules {
  const char* secretField;
  bool onePerAccount;
  PlayFabErrorCode claimedError;
};

// The kind's number is the index, so the entries must stay in the order of IdentityKind: Facebook
// is 2 and gets "AccessToken". A new kind needs an entry here.
const IdentityRules& RulesOf(IdentityKind kind) {
  static constexpr IdentityRules kRules[] = {
      {"AndroidDeviceId", false, LinkedAccountAlreadyClaimed},
      {"DeviceId", false, LinkedAccountAlreadyClaimed},
      {"AccessToken", true, LinkedAccountAlreadyClaimed},
      {"IdentityToken", true, LinkedIdentifierAlreadyClaimed},
  };
  return kRules[static_cast<int>(kind)];
}

const std::string& SecretOf(const Call& call, IdentityKind kind) {
  return call.fields.Text(RulesOf(kind).secretField, limits::kSecretBytes);
}

/// A deleted account owns nothing, even when its unlinking was cut short.
std::optional<std::string> OwnerOf(const Call& call, IdentityKind kind) {
  return call.db.Value<std::string>(
      "SELECT player FROM identities JOIN players ON id = player WHERE kind = ? AND digest = ? AND NOT "
      "deleted",
      kind, Digest(SecretOf(call, kind)));
}

// REPLACE rather than INSERT, because a forced link or a deleted account can leave a row with this
// digest. Only Facebook identities get a public id, which FacebookIdOf reads.
void Attach(const Call& call, IdentityKind kind, const std::string& player) {
  const std::string& secret = SecretOf(call, kind);
  call.db.Execute("REPLACE INTO identities VALUES(?, ?, ?, ?)", kind, Digest(secret), player,
                  kind == IdentityKind::Facebook ? FacebookUserId(secret) : "");
}

std::string CreateAccount(const Call& call, IdentityKind kind) {
  std::string player = RandomHex(kIdBytes);
  call.db.Execute("INSERT INTO players(id, entity_id, created, last_login) VALUES(?1, ?2, ?3, ?3)", player,
                  RandomHex(kIdBytes), call.now);
  Attach(call, kind, player);
  return player;
}

Json RequestedInfo(const Call& call, const Player& player) {
  const Fields wanted = call.fields.Object("InfoRequestParameters");
  Json info = Json::object();
  if (wanted.Flag("GetUserAccountInfo")) info["AccountInfo"] = AccountInfo(call.db, player);
  if (wanted.Flag("GetPlayerProfile")) info["PlayerProfile"] = OwnProfile(call.db, player);
  return info;
}

}  // namespace

JsonText Login(const Call& call, IdentityKind kind) {
  Require(call.fields.Text("TitleId") == protocol::kTitleId, "Unknown title", InvalidTitleId);
  const bool mayCreate = call.fields.Flag("CreateAccount");
  const std::optional<std::string> owner = OwnerOf(call, kind);
  Require(owner || mayCreate, "No account has this identity", AccountNotFound);

  // Loaded before the update below, so lastLogin still holds the previous login, which the result
  // reports. The new country is set by hand for the same reason.
  Player player = LoadPlayer(call.db, owner ? *owner : CreateAccount(call, kind));
  player.country = call.settings.country;
  call.db.Execute("UPDATE players SET last_login = ?, country = ? WHERE id = ?", call.now, player.country,
                  player.id);

  Json result = {
      {"PlayFabId", player.id},
      {"SessionTicket", IssueToken(call.db, TokenKind::Session, player.id, call.now)},
      {"EntityToken", {{"Entity", {{"Id", player.entityId}, {"Type", "title_player_account"}}}}},
      {"NewlyCreated", !owner},
      {"InfoResultPayload", RequestedInfo(call, player)},
  };
  // A new account has no earlier login to report.
  if (owner) result["LastLoginTime"] = FormatTime(player.lastLogin);
  return result;
}

JsonText Link(const Call& call, IdentityKind kind) {
  const IdentityRules& rules = RulesOf(kind);
  const bool force = call.fields.Flag("ForceLink");
  // Without ForceLink, an identity that has an owner is refused, with an error that tells the
  // caller's own from another account's. With it, the identity moves to the caller.
  if (const auto owner = OwnerOf(call, kind); owner && !force) {
    Require(owner != call.player, "The identity is linked already", AccountAlreadyLinked);
    throw ApiError(rules.claimedError, "The identity belongs to another account");
  }
  if (rules.onePerAccount) {
    // The delete is also the test for an existing identity. Without ForceLink the refusal comes
    // after the delete, so the old identity survives only if the call is rolled back.
    const int replaced =
        call.db.Execute("DELETE FROM identities WHERE player = ? AND kind = ?", call.player, kind);
    Require(replaced == 0 || force, "The account has an identity of this kind", AccountAlreadyLinked);
  }
  Attach(call, kind, call.player);
  Require(call.db.Int("SELECT COUNT(*) FROM identities WHERE player = ?", call.player) <=
              limits::kIdentitiesPerPlayer,
          "Too many identities", DataLengthExceeded);
  return EmptyResult();
}

// When the request names no secret, the digest condition holds for each row of the kind, and LIMIT
// 1 still removes just one. The subquery is there because SQLite, as usually built, takes no LIMIT
// in a DELETE.
JsonText Unlink(const Call& call, IdentityKind kind) {
  const std::string digest = call.fields.Has(RulesOf(kind).secretField) ? Digest(SecretOf(call, kind)) : "";
  const int removed = call.db.Execute(
      "DELETE FROM identities WHERE rowid = "
      "(SELECT rowid FROM identities WHERE player = ? AND kind = ? AND ? IN ('', digest) LIMIT 1)",
      call.player, kind, digest);
  Require(removed > 0, "No such identity is linked", AccountNotLinked);
  return EmptyResult();
}

// Link keeps at most one Facebook identity per account, so there is no choice between rows.
std::string FacebookIdOf(Database& db, const std::string& player) {
  return db
      .Value<std::string>("SELECT public_id FROM identities WHERE player = ? AND kind = ?", player,
                          IdentityKind::Facebook)
      .value_or("");
}

}  // namespace server
