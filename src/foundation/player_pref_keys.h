/*
 * Describes the keys under which the player's state is stored, each with the kind of its value,
 * and gathers those that belong to the cloud save. A synced key registers itself: the initialiser
 * of its variable calls `Synced`, which appends a copy to a table and hands the key back. As
 * inline variables they are initialised once for the whole program and in the order they stand
 * here, however many sources include the header. The keys of the second namespace are plain
 * constants that do not pass through `Synced`, so `All` does not contain them.
 */
#pragma once

#include <span>
#include <string_view>

/// How the cloud save reads and writes a key.
enum class PlayerPrefKind { String, Int, Float, Json };

/// Whose value a key keeps when a save conflict is resolved with the cloud save.
enum class ConflictResolution { UseCloud, UseLocal };

/// A persisted key. It can be passed wherever a key's name is asked for.
struct PlayerPrefKey {
  // A view, not a copy, and the table keeps the same view, so the characters must live as long as
  // the program. The literals below do.
  std::string_view name;
  // Nothing ties this to the accessor a caller picks: the conversion below passes on the name
  // alone, so the getter and setter must be chosen to fit the kind.
  PlayerPrefKind kind;
  // No key in this header names a resolution, so all of them take this default. A key that is to
  // keep the device's value gives `UseLocal` as its third element.
  ConflictResolution conflictResolution = ConflictResolution::UseCloud;

  // Implicit on purpose of use: `QBPlayerPrefs::GetInt(GAMES_PLAYED)` compiles as it stands, while
  // the kind and the resolution are dropped on the way.
  constexpr operator std::string_view() const { return name; }
};

/// The keys that travel with the cloud save. Their names, kinds and order are part of its format.
namespace PlayerPrefKeys {

/// The keys below, in their order.
std::span<const PlayerPrefKey> All();

/// Enters a key into `All`, so that declaring it here is all it takes to have it saved.
PlayerPrefKey Synced(PlayerPrefKey key);

using enum PlayerPrefKind;

// `QBPlayerPrefs::GetInt` singles this key out by its name and reads it encrypted in any case. It
// is also the first entry of `All`.
inline const auto USING_ENCRYPTION = Synced({"USING_ENCRYPTION", Int});
inline const auto ACCOUNT_DELETED = Synced({"ACCOUNT_DELETED", Int});
inline const auto LAST_TIME_UPLOADED = Synced({"LAST_TIME_UPLOADED", String});
// Kept as text, so the value is not bound to the range of an int or the few digits of a float.
inline const auto CASH = Synced({"CASH", String});
inline const auto CURR_BET_VALUE_INDEX = Synced({"CURR_BET_VALUE_INDEX", Int});
inline const auto CURR_LIVE_BET_VALUE_INDEX = Synced({"CURR_LIVE_BET_VALUE_INDEX", Int});
inline const auto CURR_BET_AMOUNT = Synced({"CURR_BET_AMOUNT", Int});
inline const auto CURR_BET_AMOUNT_INDEX = Synced({"CURR_BET_AMOUNT_INDEX", Int});
inline const auto CURR_BET_AMOUNT_CLEO_MAX_INDEX = Synced({"CURR_BET_AMOUNT_CLEO_MAX_INDEX", Int});
inline const auto LAST_LOGIN_REWARD_CLAIMED = Synced({"LAST_LOGIN_REWARD_CLAIMED", String});
inline const auto LOGIN_REWARD_PROGRESS = Synced({"LOGIN_REWARD_PROGRESS", Int});
inline const auto APP_STARTS = Synced({"APP_STARTS", Int});
inline const auto GDPR = Synced({"GDPR", String});
inline const auto USER_COUNTRY_CODE = Synced({"USER_COUNTRY_CODE", String});
inline const auto USER_CONTINENT_CODE = Synced({"USER_CONTINENT_CODE", String});
inline const auto IS_BANNED = Synced({"IS_BANNED", Int});
inline const auto FACEBOOK_LOGGED = Synced({"FACEBOOK_LOGGED", Int});
inline const auto FACEBOOK_LOGIN_REWARD_CLAIMED = Synced({"FACEBOOK_LOGIN_REWARD_CLAIMED", Int});
// Text, unlike most flags here, which are Int because there is no kind for a bool.
inline const auto USER_WITHIN_EU = Synced({"USER_WITHIN_EU", String});
// This and the next key are Float although they read like switches, so `GetFloat` and `SetFloat`
// are the accessors that fit.
inline const auto SOUND_ON = Synced({"SOUND_ON", Float});
inline const auto AMBIENT_ON = Synced({"AMBIENT_ON", Float});
inline const auto HAPTICS_ON = Synced({"HAPTICS_ON", Int});
inline const auto NOTIFICATIONS_ON = Synced({"NOTIFICATIONS_ON", Int});
inline const auto GAME_SPEED = Synced({"GAME_SPEED", Int});
inline const auto HIGH_PERFORMANCE = Synced({"HIGH_PERFORMANCE", Int});
inline const auto CHANGED_DISPLAY_NAME = Synced({"CHANGED_DISPLAY_NAME", Int});
inline const auto HAS_CHANGED_USERNAME = Synced({"HAS_CHANGED_USERNAME", Int});
// There is no kind for a date, so a point in time has to travel as text, such as
// `QBTime::Serialize` makes.
inline const auto LIVE_OPS_PACK_START_DATE = Synced({"LIVE_OPS_PACK_START_DATE", String});
inline const auto CURRENT_LIVE_OPS_PACK = Synced({"CURRENT_LIVE_OPS_PACK", String});
inline const auto HAS_SEEN_LIVE_OPS_PACK = Synced({"HAS_SEEN_LIVE_OPS_PACK", Int});
inline const auto APP_TRACKING_POPUP_DATE = Synced({"APP_TRACKING_POPUP_DATE", String});
inline const auto PERMA_REMOVE_ADS_ACTIVE = Synced({"PERMA_REMOVE_ADS_ACTIVE", Int});
inline const auto LAST_FREE_COIN_CLAIM_TIMESTAMP = Synced({"LAST_FREE_COIN_CLAIM_TIMESTAMP", String});
inline const auto SHOW_CREDIT_VALUE = Synced({"SHOW_CREDIT_VALUE", Int});
inline const auto HAS_SEEN_NOTIFICATIONS_POPUP = Synced({"HAS_SEEN_NOTIFICATIONS_POPUP", Int});
inline const auto GAMES_PLAYED = Synced({"GAMES_PLAYED", Int});
inline const auto GAMES_SINCE_LAST_AD = Synced({"GAMES_SINCE_LAST_AD", Int});
inline const auto SAVED_PLAYER_PICKS = Synced({"SAVED_PLAYER_PICKS", String});
inline const auto WILL_SHOW_REVIEW_PROMPT = Synced({"WILL_SHOW_REVIEW_PROMPT", Int});
inline const auto GOLDEN_BUCKET_VALUE = Synced({"GOLDEN_BUCKET_VALUE", String});
inline const auto LOCAL_PURCHASE_SEGMENT = Synced({"LOCAL_PURCHASE_SEGMENT", String});
inline const auto BUCKET_MAXED_OUT_TIMESTAMP = Synced({"BUCKET_MAXED_OUT_TIMESTAMP", String});
inline const auto BUCKET_NOTIFICATION_TIMESTAMP = Synced({"BUCKET_NOTIFICATION_TIMESTAMP", String});
// Text, while the other keys about something having been seen are Int.
inline const auto PLAYER_HAS_SEEN_MAXED_OUT_BUCKET = Synced({"PLAYER_HAS_SEEN_MAXED_OUT_BUCKET", String});
inline const auto LOGIN_WITH_ANDROID = Synced({"LOGIN_WITH_ANDROID", Int});
inline const auto MEGA_JACKPOTS_WON = Synced({"MEGA_JACKPOTS_WON", Int});
inline const auto BIGGEST_WIN = Synced({"BIGGEST_WIN", String});
// The one key of kind Json.
inline const auto RECENT_LIVE_KENO_TICKETS = Synced({"RECENT_LIVE_KENO_TICKETS", Json});
inline const auto LATEST_PLAYED_DRAWID = Synced({"LATEST_PLAYED_DRAWID", Int});
inline const auto RECENT_PLAYFABID = Synced({"RECENT_PLAYFABID", String});
inline const auto READ_CHAT_MESSAGES = Synced({"READ_CHAT_MESSAGES", String});
inline const auto STAMPS_COINS_LIST = Synced({"STAMPS_COINS_LIST", String});
inline const auto IS_NEW_PLAYER = Synced({"IS_NEW_PLAYER", Int});
inline const auto NEW_PLAYER_COUNTER = Synced({"NEW_PLAYER_COUNTER", Int});
inline const auto DAILY_BONUS_STREAK = Synced({"DAILY_BONUS_STREAK", Int});
inline const auto DAILY_REWARD_LASTDAY = Synced({"DAILY_REWARD_LASTDAY", String});
inline const auto DAILY_REWARD_COUNTER = Synced({"DAILY_REWARD_COUNTER", Int});
inline const auto HAS_SEEN_RATE_US_POPUP = Synced({"HAS_SEEN_RATE_US_POPUP", Int});
inline const auto GAMEMODES_PLAYED_LIST = Synced({"GAMEMODES_PLAYED_LIST", String});
inline const auto STARTING_COINS_ON_HOLD = Synced({"STARTING_COINS_ON_HOLD", Int});
inline const auto ALREADY_STAMPS_CLAIMED = Synced({"ALREADY_STAMPS_CLAIMED", Int});
// The last entry of `All`. A key declared after it leaves the places of the others as they are;
// one put in between shifts all that follow.
inline const auto FIRST_FREE_GIFT_CLAIMED = Synced({"FIRST_FREE_GIFT_CLAIMED", Int});

}  // namespace PlayerPrefKeys

/// The keys that stay on the device.
namespace PlayerPrefKeysNotSync {

using enum PlayerPrefKind;

// Declared without `Synced`, which is what keeps it out of the cloud save. Moving a key from here
// to the namespace above would upload its value.
inline constexpr PlayerPrefKey USER_EMAIL{"USER_EMAIL", String};
inline constexpr PlayerPrefKey LOCAL_SAVEFILE_ID{"LOCAL_SAVEFILE_ID", Int};
inline constexpr PlayerPrefKey APPLE_SIGN_IN_USER_ID{"APPLE_SIGN_IN_USER_ID", String};
inline constexpr PlayerPrefKey APPLE_SIGN_ID_TOKEN{"APPLE_SIGN_ID_TOKEN", String};
inline constexpr PlayerPrefKey LAST_USED_PLAYFAB_ID{"LAST_USED_PLAYFAB_ID", String};
inline constexpr PlayerPrefKey APP_TRACKING_POPUP_COUNTER{"APP_TRACKING_POPUP_COUNTER", Int};

}  // namespace PlayerPrefKeysNotSync
