/*
 * Reads and changes a player's row in the players table and shapes it into the answers that
 * clients get. LoadPlayer is the common way in: it turns a row into a Player or throws, and
 * AccountInfo and OwnProfile build JSON from the result. GetPlayerData adds figures from the
 * stored save, and SetDeleteAccountFlag blanks the row and deletes the player's rows in several
 * other tables.
 */
#include "server/profiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "server/identities.h"
#include "server/sales.h"
#include "server/tokens.h"

namespace server {
namespace {

// Bytes are tested as unsigned, so those of multi-byte UTF-8 characters, 0x80 and up, pass. As
// signed values they would be less than a space and be refused.
const std::string& PrintableText(const Fields& fields, const char* key) {
  const std::string& text = fields.Text(key);
  Require(std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; }),
          "Control characters are not allowed");
  return text;
}

// Skips continuation bytes (10xxxxxx), which leaves one byte per code point: é is C3 A9 and counts
// once.
size_t CharacterCount(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

// A missing save and one that does not parse both read as an empty object, so a broken save does
// not make the whole request fail.
Json LoadSave(Database& db, const std::string& player) {
  const auto text =
      db.Value<std::string>("SELECT value FROM user_data WHERE player = ? AND key = 'SaveData'", player);
  try {
    return ParseJson(text.value_or("{}"));
  } catch (const ApiError&) {
    return Json::object();
  }
}

/// The save holds its numbers as texts, and is the player's own word: anything odd reads as 0.
template <class Number>
Number SavedNumber(const Json& save, const char* key) {
  const auto member = save.find(key);
  if (member == save.end() || !member->is_string()) return 0;
  const auto& text = member->get_ref<const std::string&>();
  Number number = 0;
  // Reads the leading number and leaves 0 when there is none or it is out of range: "12abc" gives
  // 12, "abc" gives 0. A double may also come out as infinity or NaN, which the next line turns
  // into 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::isfinite(number) && number > 0 ? number : 0;
}

}  // namespace

Player LoadPlayer(Database& db, const std::string& id) {
  auto row = db.Row<std::string, std::string, std::string, std::string, Time, Time, bool, bool>(
      "SELECT entity_id, display_name, avatar, country, created, last_login, banned, deleted "
      "FROM players WHERE id = ?",
      id);
  Require(row.has_value(), "No such player", PlayFabErrorCode::AccountNotFound);
  // The columns fill Player's members by position, after the id, so the SELECT, the type list and
  // the struct must keep the same order. Two swapped texts would still compile.
  return std::apply([&](auto&... columns) { return Player{id, std::move(columns)...}; }, *row);
}

void SetBanned(Database& db, const std::string& id, bool banned) {
  // LoadPlayer is called for its throw: the UPDATE alone would quietly change nothing for an
  // unknown id.
  db.Execute("UPDATE players SET banned = ? WHERE id = ?", int{banned}, LoadPlayer(db, id).id);
}

Json AccountInfo(Database& db, const Player& player) {
  Json info = {
      {"PlayFabId", player.id},
      {"TitleInfo", {{"DisplayName", player.displayName}, {"AvatarUrl", player.avatar}}},
  };
  if (const std::string id = FacebookIdOf(db, player.id); !id.empty())
    info["FacebookInfo"]["FacebookId"] = id;
  return info;
}

Json OwnProfile(Database& db, const Player& player) {
  return {
      {"PlayerId", player.id},
      {"DisplayName", player.displayName},
      {"AvatarUrl", player.avatar},
      {"Created", FormatTime(player.created)},
      {"Locations", Json::array({{{"CountryCode", player.country}}})},
      {"TotalValueToDateInUSD", LifetimeCents(db, player.id)},
  };
}

JsonText GetAccountInfo(const Call& call) {
  return Json{{"AccountInfo", AccountInfo(call.db, LoadPlayer(call.db, call.player))}};
}

JsonText GetPlayerProfile(const Call& call) {
  return Json{{"PlayerProfile", OwnProfile(call.db, LoadPlayer(call.db, call.player))}};
}

JsonText UpdateUserTitleDisplayName(const Call& call) {
  const std::string& name = PrintableText(call.fields, "DisplayName");
  // Tabs and line breaks were already refused as control characters, so only the space is looked
  // for.
  Require(name.find_first_not_of(' ') != name.npos, "The name is blank");
  Require(CharacterCount(name) <= limits::kDisplayNameCharacters, "The name is too long");
  call.db.Execute("UPDATE players SET display_name = ? WHERE id = ?", name, call.player);
  return Json{{"DisplayName", name}};
}

JsonText UpdateAvatarUrl(const Call& call) {
  call.db.Execute("UPDATE players SET avatar = ? WHERE id = ?", PrintableText(call.fields, "ImageUrl"),
                  call.player);
  return EmptyResult();
}

JsonText AndroidDevicePushNotificationRegistration(const Call& call) {
  call.db.Execute("UPDATE players SET push_token = ? WHERE id = ?",
                  call.fields.Text("DeviceToken", limits::kSecretBytes), call.player);
  return EmptyResult();
}

JsonText GetPlayerData(const Call& call) {
  // This is the player named in the request, not the caller. A deleted player still has a row and
  // is found; the erasures do not touch the Facebook link, so its id is withheld below.
  const Player player = LoadPlayer(call.db, call.fields.Text("playerID"));
  const Json save = LoadSave(call.db, player.id);
  return Json{
      {"displayName", player.displayName},
      {"avatarID", player.avatar},
      {"firstLogin", FormatTime(player.created)},
      {"countryCode", player.country},
      {"facebookID", player.deleted ? "" : FacebookIdOf(call.db, player.id)},
      {"biggestWin", SavedNumber<double>(save, "BIGGEST_WIN")},
      {"gamesPlayed", SavedNumber<int>(save, "GAMES_PLAYED")},
      {"megaJackpotsWon", SavedNumber<int>(save, "MEGA_JACKPOTS_WON")},
  };
}

JsonText CheckUserStats(const Call& call) { return Json(LoadPlayer(call.db, call.player).banned); }

JsonText SetDeleteAccountFlag(const Call& call) {
  static constexpr Sql kErasures[] = {
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement, over two lines
      "UPDATE players SET deleted = 1, display_name = 'Deleted player', avatar = '', country = '', "
      "push_token = '' WHERE id = ?",
      "DELETE FROM user_data WHERE player = ?",
      "DELETE FROM statistics WHERE player = ?",
      "DELETE FROM sales WHERE player = ?",
      "DELETE FROM group_members WHERE player = ?",
      "DELETE FROM chat_messages WHERE author = ?",
  };
  // The players row is blanked, not deleted, so LoadPlayer still finds the account. Each statement
  // takes the player's id as its one parameter, and a new erasure must do the same for this loop
  // to bind it.
  for (const Sql erasure : kErasures) call.db.Execute(erasure, call.player);
  RevokeOtherTokens(call.db, call.player, call.ticket);
  return Json(true);
}

}  // namespace server
