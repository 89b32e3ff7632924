/*
 * Keeps the player's settings and progress as entries in the preference store, so that other code
 * works with typed values and not with keys and text. A getter reads its entry afresh and names
 * the value for a missing one; the small helpers convert flags, dates and lists to and from what
 * the store holds. Two debug and upload switches live only in memory. Some setters do more than
 * store: they set audio volumes, schedule notifications or update other entries. Properties lists
 * each getter and setter pair as a function that reads and writes back, and running those triggers
 * the same extra work.
 */
#include "foundation/globals_accessor.h"

#include <optional>

#include <fmt/format.h>

#include "foundation/date_parser.h"
#include "foundation/int_extension.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_serialize.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "services/notifications/local_notifications.h"

namespace {

namespace Keys = PlayerPrefKeys;
using Quillbrook::Utils::QBPlayerPrefs;

// Fits the date parser's "MM/dd/yyyy HH:mm:ss" pattern, so a date that was not yet stored parses
// like any other, without the warning for unreadable text. Day and month are both 01, so their
// order makes no difference.
constexpr std::string_view kMinimumDate = "01/01/0001 00:00:00";

// Flags are stored as ints. The fallback goes through the same conversion, so a missing entry
// comes back as exactly the flag that the caller named.
bool GetFlag(std::string_view key, bool fallback) {
  return IntExtension::Bool(QBPlayerPrefs::GetInt(key, BoolExtension::Int(fallback)));
}

void SetFlag(std::string_view key, bool value) { QBPlayerPrefs::SetInt(key, BoolExtension::Int(value)); }

// Text that fits no known form is logged and gives the minimum date; the fallback serves only for
// a missing entry, not for an unreadable one.
DateTime GetDate(std::string_view key, std::string_view fallback) {
  return DateParser::Parse(QBPlayerPrefs::GetString(key, fallback));
}

// The text written here has to be one that DateParser can read, or the next GetDate gives the
// minimum date.
void SetDate(std::string_view key, DateTime value) { QBPlayerPrefs::SetString(key, value.ToString()); }

// T is deduced from the parser that is passed, which must return nullopt for bad text and an empty
// vector for a valid but empty list. Only the first case is logged.
template <class T>
std::vector<T> GetList(std::string_view key, std::optional<std::vector<T>> (*parse)(std::string_view)) {
  const std::string text = QBPlayerPrefs::GetString(key);
  // Nothing stored is an ordinary state, so it returns before the parser could reject the empty
  // text and cause a warning.
  if (text.empty()) return {};
  if (auto list = parse(text)) return std::move(*list);
  Log::Warning(fmt::format("Could not parse the list under {}: {}", key, text));
  // The caller can't tell this from an empty list. The unreadable text stays in the store until
  // the next write of that key.
  return {};
}

/// Stricter than a value list, whose empty piece would read as the pick 0.
std::optional<std::vector<int>> ParsePicks(std::string_view text) {
  std::vector<int> picks;
  for (const std::string& piece : QBSerialize::DeserializeToFields(text, ',')) {
    const auto pick = NumberFormat::TryParse<int>(piece);
    // One bad piece rejects the whole text: "3,x,7" gives no picks at all, and not 3 and 7, so a
    // partly read selection doesn't pass for the player's choice.
    if (!pick) return std::nullopt;
    picks.push_back(*pick);
  }
  return picks;
}

// Both functions are template arguments, so each instance is a plain function without parameters
// whose address fits Property::rewrite. The getter's result lives until the setter returns, which
// lets a setter take a string view or a reference to it.
template <auto get, auto set>
void Rewrite() {
  set(get());
}

}  // namespace

// The table is static, so the returned span stays valid after the call. The rows run in this
// order, and it matters: the GamesPlayed setter also writes GamesSinceLastAd and may write
// WillShowReviewPrompt, so the later rows for those read the updated values. A new property needs
// a row here to take part in the rewrite.
std::span<const GlobalsAccessor::Property> GlobalsAccessor::Properties() {
  static constexpr Property kProperties[] = {
      {"DoUpload", Rewrite<DoUpload, SetDoUpload>},
      {"DebugGameWillReset", Rewrite<DebugGameWillReset, SetDebugGameWillReset>},
      {"UsingEncryption", Rewrite<UsingEncryption, SetUsingEncryption>},
      {"Cash", Rewrite<Cash, SetCash>},
      {"CurrBetValueIndex", Rewrite<CurrBetValueIndex, SetCurrBetValueIndex>},
      {"CurrLiveBetValueIndex", Rewrite<CurrLiveBetValueIndex, SetCurrLiveBetValueIndex>},
      {"BetIncrementIndex", Rewrite<BetIncrementIndex, SetBetIncrementIndex>},
      {"BetIncrementDizovezuzMaxIndex",
       Rewrite<BetIncrementDizovezuzMaxIndex, SetBetIncrementDizovezuzMaxIndex>},
      {"BetIncrement", Rewrite<BetIncrement, SetBetIncrement>},
      {"HasSeenLiveOpsPack", Rewrite<HasSeenLiveOpsPack, SetHasSeenLiveOpsPack>},
      {"PermaRemoveAdsActive", Rewrite<PermaRemoveAdsActive, SetPermaRemoveAdsActive>},
      {"FacebookLogged", Rewrite<FacebookLogged, SetFacebookLogged>},
      {"FacebookLoginRewardClaimed", Rewrite<FacebookLoginRewardClaimed, SetFacebookLoginRewardClaimed>},
      {"LastLoginRewardClaimed", Rewrite<LastLoginRewardClaimed, SetLastLoginRewardClaimed>},
      {"LoginRewardProgress", Rewrite<LoginRewardProgress, SetLoginRewardProgress>},
      {"LastFreeCoinClaimTimestamp", Rewrite<LastFreeCoinClaimTimestamp, SetLastFreeCoinClaimTimestamp>},
      {"AppStarts", Rewrite<AppStarts, SetAppStarts>},
      {"StartingCoinsOnHold", Rewrite<StartingCoinsOnHold, SetStartingCoinsOnHold>},
      {"SavedPlayerPicks", Rewrite<SavedPlayerPicks, SetSavedPlayerPicks>},
      {"LastTimeUploaded", Rewrite<LastTimeUploaded, SetLastTimeUploaded>},
      {"UserContinentCode", Rewrite<UserContinentCode, SetUserContinentCode>},
      {"UserWithinEU", Rewrite<UserWithinEU, SetUserWithinEU>},
      {"SoundOn", Rewrite<SoundOn, SetSoundOn>},
      {"SoundVolume", Rewrite<SoundVolume, SetSoundVolume>},
      {"AmbientOn", Rewrite<AmbientOn, SetAmbientOn>},
      {"MusicVolume", Rewrite<MusicVolume, SetMusicVolume>},
      {"HapticFeedbackOn", Rewrite<HapticFeedbackOn, SetHapticFeedbackOn>},
      {"NotificationsOn", Rewrite<NotificationsOn, SetNotificationsOn>},
      {"HasSeenNotificationsPopup", Rewrite<HasSeenNotificationsPopup, SetHasSeenNotificationsPopup>},
      {"GameSpeed", Rewrite<GameSpeed, SetGameSpeed>},
      {"HighPerformanceMode", Rewrite<HighPerformanceMode, SetHighPerformanceMode>},
      {"ChangedDisplayName", Rewrite<ChangedDisplayName, SetChangedDisplayName>},
      {"HasChangedUsername", Rewrite<HasChangedUsername, SetHasChangedUsername>},
      {"AppTrackingPopupCounter", Rewrite<AppTrackingPopupCounter, SetAppTrackingPopupCounter>},
      {"AppTrackingPopupDate", Rewrite<AppTrackingPopupDate, SetAppTrackingPopupDate>},
      {"LastUsedPlayfabID", Rewrite<LastUsedPlayfabID, SetLastUsedPlayfabID>},
      {"ShowCreditValue", Rewrite<ShowCreditValue, SetShowCreditValue>},
      {"GamesPlayed", Rewrite<GamesPlayed, SetGamesPlayed>},
      {"GamesSinceLastAd", Rewrite<GamesSinceLastAd, SetGamesSinceLastAd>},
      {"WillShowReviewPrompt", Rewrite<WillShowReviewPrompt, SetWillShowReviewPrompt>},
      {"MegaJackpotsWon", Rewrite<MegaJackpotsWon, SetMegaJackpotsWon>},
      {"BiggestWin", Rewrite<BiggestWin, SetBiggestWin>},
      {"RecentLiveKenoTickets", Rewrite<RecentLiveKenoTickets, SetRecentLiveKenoTickets>},
      {"LatestPlayedDrawID", Rewrite<LatestPlayedDrawID, SetLatestPlayedDrawID>},
      {"RecentPlayFabID", Rewrite<RecentPlayFabID, SetRecentPlayFabID>},
      {"IsNewPlayer", Rewrite<IsNewPlayer, SetIsNewPlayer>},
      {"NewPlayerCounter", Rewrite<NewPlayerCounter, SetNewPlayerCounter>},
      {"HasSeenRateUsPopup", Rewrite<HasSeenRateUsPopup, SetHasSeenRateUsPopup>},
      {"AlreadyStampsClaimed", Rewrite<AlreadyStampsClaimed, SetAlreadyStampsClaimed>},
      {"FirstFreeGiftClaimed", Rewrite<FirstFreeGiftClaimed, SetFirstFreeGiftClaimed>},
  };
  return kProperties;
}

// Starts as false in each run, so uploads stay skipped until something calls SetDoUpload(true).
// Its row in the table changes nothing, since it assigns the variable to itself.
bool GlobalsAccessor::DoUpload() { return doUpload; }
void GlobalsAccessor::SetDoUpload(bool value) { doUpload = value; }

bool GlobalsAccessor::DebugGameWillReset() { return debugGameWillReset; }
void GlobalsAccessor::SetDebugGameWillReset(bool value) { debugGameWillReset = value; }

bool GlobalsAccessor::UsingEncryption() { return GetFlag(Keys::USING_ENCRYPTION, false); }
void GlobalsAccessor::SetUsingEncryption(bool value) { SetFlag(Keys::USING_ENCRYPTION, value); }

// A fresh store starts at index 2, and so does the live index below. Neither setter checks the
// range, so the code that indexes with the value has to.
int GlobalsAccessor::CurrBetValueIndex() { return QBPlayerPrefs::GetInt(Keys::CURR_BET_VALUE_INDEX, 2); }
void GlobalsAccessor::SetCurrBetValueIndex(int value) {
  QBPlayerPrefs::SetInt(Keys::CURR_BET_VALUE_INDEX, value);
}

int GlobalsAccessor::CurrLiveBetValueIndex() {
  return QBPlayerPrefs::GetInt(Keys::CURR_LIVE_BET_VALUE_INDEX, 2);
}
void GlobalsAccessor::SetCurrLiveBetValueIndex(int value) {
  QBPlayerPrefs::SetInt(Keys::CURR_LIVE_BET_VALUE_INDEX, value);
}

// The index and the amount, BetIncrement, are separate entries with separate fallbacks, 0 and 1.
// Writing one leaves the other as it was, so a caller that changes the bet has to write both.
int GlobalsAccessor::BetIncrementIndex() { return QBPlayerPrefs::GetInt(Keys::CURR_BET_AMOUNT_INDEX, 0); }
void GlobalsAccessor::SetBetIncrementIndex(int value) {
  QBPlayerPrefs::SetInt(Keys::CURR_BET_AMOUNT_INDEX, value);
}

// The key's name differs from the property's. Values already stored are found only under that key,
// so changing it would make them read as 0.
int GlobalsAccessor::BetIncrementDizovezuzMaxIndex() {
  return QBPlayerPrefs::GetInt(Keys::CURR_BET_AMOUNT_CLEO_MAX_INDEX, 0);
}
void GlobalsAccessor::SetBetIncrementDizovezuzMaxIndex(int value) {
  QBPlayerPrefs::SetInt(Keys::CURR_BET_AMOUNT_CLEO_MAX_INDEX, value);
}

int GlobalsAccessor::BetIncrement() { return QBPlayerPrefs::GetInt(Keys::CURR_BET_AMOUNT, 1); }
void GlobalsAccessor::SetBetIncrement(int value) { QBPlayerPrefs::SetInt(Keys::CURR_BET_AMOUNT, value); }

bool GlobalsAccessor::HasSeenLiveOpsPack() { return GetFlag(Keys::HAS_SEEN_LIVE_OPS_PACK, false); }
void GlobalsAccessor::SetHasSeenLiveOpsPack(bool value) { SetFlag(Keys::HAS_SEEN_LIVE_OPS_PACK, value); }

// A missing entry reads as false, so after the store is cleared the flag has to be written again
// to take effect.
bool GlobalsAccessor::PermaRemoveAdsActive() { return GetFlag(Keys::PERMA_REMOVE_ADS_ACTIVE, false); }
void GlobalsAccessor::SetPermaRemoveAdsActive(bool value) { SetFlag(Keys::PERMA_REMOVE_ADS_ACTIVE, value); }

bool GlobalsAccessor::FacebookLogged() { return GetFlag(Keys::FACEBOOK_LOGGED, false); }
void GlobalsAccessor::SetFacebookLogged(bool value) { SetFlag(Keys::FACEBOOK_LOGGED, value); }

bool GlobalsAccessor::FacebookLoginRewardClaimed() {
  return GetFlag(Keys::FACEBOOK_LOGIN_REWARD_CLAIMED, false);
}
void GlobalsAccessor::SetFacebookLoginRewardClaimed(bool value) {
  SetFlag(Keys::FACEBOOK_LOGIN_REWARD_CLAIMED, value);
}

// Before the first claim this gives the start of year 1, so a check of the time elapsed finds a
// very long gap and needs no special case.
DateTime GlobalsAccessor::LastLoginRewardClaimed() {
  return GetDate(Keys::LAST_LOGIN_REWARD_CLAIMED, kMinimumDate);
}
void GlobalsAccessor::SetLastLoginRewardClaimed(DateTime value) {
  SetDate(Keys::LAST_LOGIN_REWARD_CLAIMED, value);
}

int GlobalsAccessor::LoginRewardProgress() { return QBPlayerPrefs::GetInt(Keys::LOGIN_REWARD_PROGRESS, 0); }
void GlobalsAccessor::SetLoginRewardProgress(int value) {
  QBPlayerPrefs::SetInt(Keys::LOGIN_REWARD_PROGRESS, value);
}

DateTime GlobalsAccessor::LastFreeCoinClaimTimestamp() {
  const std::string text = QBPlayerPrefs::GetString(Keys::LAST_FREE_COIN_CLAIM_TIMESTAMP);
  // Without a stored claim the minimum date is returned directly, without a call to the parser.
  return text.empty() ? DateTime::MinValue() : DateParser::Parse(text);
}
void GlobalsAccessor::SetLastFreeCoinClaimTimestamp(DateTime value) {
  SetDate(Keys::LAST_FREE_COIN_CLAIM_TIMESTAMP, value);
}

// The setter stores the number as given and adds nothing, so a caller that counts a start passes
// AppStarts() + 1.
int GlobalsAccessor::AppStarts() { return QBPlayerPrefs::GetInt(Keys::APP_STARTS, 0); }
void GlobalsAccessor::SetAppStarts(int value) { QBPlayerPrefs::SetInt(Keys::APP_STARTS, value); }

bool GlobalsAccessor::StartingCoinsOnHold() { return GetFlag(Keys::STARTING_COINS_ON_HOLD, false); }
void GlobalsAccessor::SetStartingCoinsOnHold(bool value) { SetFlag(Keys::STARTING_COINS_ON_HOLD, value); }

std::vector<int> GlobalsAccessor::SavedPlayerPicks() { return GetList(Keys::SAVED_PLAYER_PICKS, ParsePicks); }
// ParsePicks splits at the same comma that is passed here, so the two have to change together: {3,
// 7} is stored as "3,7" and read back as two picks.
void GlobalsAccessor::SetSavedPlayerPicks(const std::vector<int>& value) {
  QBPlayerPrefs::SetString(Keys::SAVED_PLAYER_PICKS, QBSerialize::Serialize(value, ","));
}

DateTime GlobalsAccessor::LastTimeUploaded() { return GetDate(Keys::LAST_TIME_UPLOADED, ""); }
void GlobalsAccessor::SetLastTimeUploaded(DateTime value) { SetDate(Keys::LAST_TIME_UPLOADED, value); }

std::string GlobalsAccessor::UserContinentCode() {
  return QBPlayerPrefs::GetString(Keys::USER_CONTINENT_CODE);
}
void GlobalsAccessor::SetUserContinentCode(std::string_view value) {
  QBPlayerPrefs::SetString(Keys::USER_CONTINENT_CODE, value);
}

bool GlobalsAccessor::UserWithinEU() { return GetFlag(Keys::USER_WITHIN_EU, false); }
void GlobalsAccessor::SetUserWithinEU(bool value) { SetFlag(Keys::USER_WITHIN_EU, value); }

// This switch has no entry of its own but is derived from the volume: 0.3 reads as on, and only 0
// or less as off. Setting it writes 1 or 0 and so replaces any level in between; AmbientOn relates
// to MusicVolume in the same way.
bool GlobalsAccessor::SoundOn() { return SoundVolume() > 0; }
void GlobalsAccessor::SetSoundOn(bool value) { SetSoundVolume(value ? 1 : 0); }

// A number is stored despite the key's name, and a missing entry means full volume. Reading
// doesn't touch the audio.
float GlobalsAccessor::SoundVolume() { return QBPlayerPrefs::GetFloat(Keys::SOUND_ON, 1); }
void GlobalsAccessor::SetSoundVolume(float value) {
  QBPlayerPrefs::SetFloat(Keys::SOUND_ON, value);
  // The category gets the stored level only through this call, so a level kept from an earlier run
  // is not applied until the setter runs, as it does when the table's rows are run. The value is
  // passed on without clamping.
  Audio::SetCategoryVolume("Sound", value);
}

bool GlobalsAccessor::AmbientOn() { return MusicVolume() > 0; }
void GlobalsAccessor::SetAmbientOn(bool value) { SetMusicVolume(value ? 1 : 0); }

float GlobalsAccessor::MusicVolume() { return QBPlayerPrefs::GetFloat(Keys::AMBIENT_ON, 1); }
// Works as SetSoundVolume does, for the other category: store first, then apply, so that the entry
// and the audible level agree.
void GlobalsAccessor::SetMusicVolume(float value) {
  QBPlayerPrefs::SetFloat(Keys::AMBIENT_ON, value);
  Audio::SetCategoryVolume("Music", value);
}

bool GlobalsAccessor::HapticFeedbackOn() { return GetFlag(Keys::HAPTICS_ON, true); }
void GlobalsAccessor::SetHapticFeedbackOn(bool value) { SetFlag(Keys::HAPTICS_ON, value); }

bool GlobalsAccessor::NotificationsOn() { return GetFlag(Keys::NOTIFICATIONS_ON, true); }
// The flag is stored first, so that anything in the calls below that reads NotificationsOn sees
// the new value. There is no check for a change: writing true again schedules again.
void GlobalsAccessor::SetNotificationsOn(bool value) {
  SetFlag(Keys::NOTIFICATIONS_ON, value);
  value ? LocalNotifications::ScheduleNotifications() : LocalNotifications::CancelNotifications();
}

bool GlobalsAccessor::HasSeenNotificationsPopup() {
  return GetFlag(Keys::HAS_SEEN_NOTIFICATIONS_POPUP, false);
}
void GlobalsAccessor::SetHasSeenNotificationsPopup(bool value) {
  SetFlag(Keys::HAS_SEEN_NOTIFICATIONS_POPUP, value);
}

// The range from 1 to 3 isn't enforced by either function, so a caller must pass a value within
// it.
int GlobalsAccessor::GameSpeed() { return QBPlayerPrefs::GetInt(Keys::GAME_SPEED, 1); }
void GlobalsAccessor::SetGameSpeed(int value) { QBPlayerPrefs::SetInt(Keys::GAME_SPEED, value); }

bool GlobalsAccessor::HighPerformanceMode() { return GetFlag(Keys::HIGH_PERFORMANCE, true); }
void GlobalsAccessor::SetHighPerformanceMode(bool value) { SetFlag(Keys::HIGH_PERFORMANCE, value); }

bool GlobalsAccessor::ChangedDisplayName() { return GetFlag(Keys::CHANGED_DISPLAY_NAME, false); }
void GlobalsAccessor::SetChangedDisplayName(bool value) { SetFlag(Keys::CHANGED_DISPLAY_NAME, value); }

bool GlobalsAccessor::HasChangedUsername() { return GetFlag(Keys::HAS_CHANGED_USERNAME, false); }
void GlobalsAccessor::SetHasChangedUsername(bool value) { SetFlag(Keys::HAS_CHANGED_USERNAME, value); }

// The key comes from PlayerPrefKeysNotSync, while the date that goes with it, below, comes from
// PlayerPrefKeys. Code that handles one group of keys as a whole therefore covers only one of the
// two.
int GlobalsAccessor::AppTrackingPopupCounter() {
  return QBPlayerPrefs::GetInt(PlayerPrefKeysNotSync::APP_TRACKING_POPUP_COUNTER, 0);
}
void GlobalsAccessor::SetAppTrackingPopupCounter(int value) {
  QBPlayerPrefs::SetInt(PlayerPrefKeysNotSync::APP_TRACKING_POPUP_COUNTER, value);
}

DateTime GlobalsAccessor::AppTrackingPopupDate() {
  return GetDate(Keys::APP_TRACKING_POPUP_DATE, kMinimumDate);
}
void GlobalsAccessor::SetAppTrackingPopupDate(DateTime value) {
  SetDate(Keys::APP_TRACKING_POPUP_DATE, value);
}

// A separate entry from RecentPlayFabID, despite the similar name: writing one leaves the other
// unchanged.
std::string GlobalsAccessor::LastUsedPlayfabID() {
  return QBPlayerPrefs::GetString(PlayerPrefKeysNotSync::LAST_USED_PLAYFAB_ID);
}
void GlobalsAccessor::SetLastUsedPlayfabID(std::string_view value) {
  QBPlayerPrefs::SetString(PlayerPrefKeysNotSync::LAST_USED_PLAYFAB_ID, value);
}

bool GlobalsAccessor::ShowCreditValue() { return GetFlag(Keys::SHOW_CREDIT_VALUE, true); }
void GlobalsAccessor::SetShowCreditValue(bool value) { SetFlag(Keys::SHOW_CREDIT_VALUE, value); }

int GlobalsAccessor::GamesPlayed() { return QBPlayerPrefs::GetInt(Keys::GAMES_PLAYED, 0); }
void GlobalsAccessor::SetGamesPlayed(int value) {
  // Adds one for each call and not for the difference in value: going from 10 to 15 still counts
  // as one game towards the ad.
  SetGamesSinceLastAd(GamesSinceLastAd() + 1);
  QBPlayerPrefs::SetInt(Keys::GAMES_PLAYED, value);
  // True for multiples of 1000: 2000 leaves no remainder and makes the prompt due, while 2001
  // leaves 1 and does nothing. The flag is only raised here, so whoever shows the prompt has to
  // clear it. A jump past a multiple, such as from 999 to 1001, doesn't raise it.
  if (value % additionalReviewPromptAfterPlays == 0) SetWillShowReviewPrompt(true);
}

int GlobalsAccessor::GamesSinceLastAd() { return QBPlayerPrefs::GetInt(Keys::GAMES_SINCE_LAST_AD, 0); }
void GlobalsAccessor::SetGamesSinceLastAd(int value) {
  QBPlayerPrefs::SetInt(Keys::GAMES_SINCE_LAST_AD, value);
}

// The fallback is true, so for a new player the flag is up before any multiple of 1000 is reached,
// until something writes false.
bool GlobalsAccessor::WillShowReviewPrompt() { return GetFlag(Keys::WILL_SHOW_REVIEW_PROMPT, true); }
void GlobalsAccessor::SetWillShowReviewPrompt(bool value) { SetFlag(Keys::WILL_SHOW_REVIEW_PROMPT, value); }

int GlobalsAccessor::MegaJackpotsWon() { return QBPlayerPrefs::GetInt(Keys::MEGA_JACKPOTS_WON, 0); }
void GlobalsAccessor::SetMegaJackpotsWon(int value) { QBPlayerPrefs::SetInt(Keys::MEGA_JACKPOTS_WON, value); }

// The amount is kept as text, because the store's float would lose digits: 123456789 would come
// back as 123456792. A missing entry reads as "0", which parses, so nothing is written in that
// case.
double GlobalsAccessor::BiggestWin() {
  if (const auto win = NumberFormat::TryParse<double>(QBPlayerPrefs::GetString(Keys::BIGGEST_WIN, "0")))
    return *win;
  // Text that is no number is overwritten, so this getter can write to the store. The next read
  // then finds a valid 0 and doesn't come here again.
  SetBiggestWin(0);
  return 0;
}
// Stores whatever it is given, even a smaller win, so the caller compares with BiggestWin() first.
void GlobalsAccessor::SetBiggestWin(double value) {
  QBPlayerPrefs::SetString(Keys::BIGGEST_WIN, NumberFormat::General(value));
}

// Unreadable JSON gives an empty list and a warning that contains the whole stored text.
// ListToJson in the setter has to stay in step with ListFromJson here, or stored tickets are
// dropped on reading.
std::vector<LiveKenoTicketData> GlobalsAccessor::RecentLiveKenoTickets() {
  return GetList(Keys::RECENT_LIVE_KENO_TICKETS, LiveKenoTicketData::ListFromJson);
}
void GlobalsAccessor::SetRecentLiveKenoTickets(const std::vector<LiveKenoTicketData>& value) {
  QBPlayerPrefs::SetString(Keys::RECENT_LIVE_KENO_TICKETS, LiveKenoTicketData::ListToJson(value));
}

int GlobalsAccessor::LatestPlayedDrawID() { return QBPlayerPrefs::GetInt(Keys::LATEST_PLAYED_DRAWID, 0); }
void GlobalsAccessor::SetLatestPlayedDrawID(int value) {
  QBPlayerPrefs::SetInt(Keys::LATEST_PLAYED_DRAWID, value);
}

std::string GlobalsAccessor::RecentPlayFabID() { return QBPlayerPrefs::GetString(Keys::RECENT_PLAYFABID); }
void GlobalsAccessor::SetRecentPlayFabID(std::string_view value) {
  QBPlayerPrefs::SetString(Keys::RECENT_PLAYFABID, value);
}

// A store without this entry counts as a new player, so the flag stays true until something writes
// false.
bool GlobalsAccessor::IsNewPlayer() { return GetFlag(Keys::IS_NEW_PLAYER, true); }
void GlobalsAccessor::SetIsNewPlayer(bool value) { SetFlag(Keys::IS_NEW_PLAYER, value); }

// The fallback of -1 lets a caller tell a counter that was not yet written from one that stands at
// 0.
int GlobalsAccessor::NewPlayerCounter() { return QBPlayerPrefs::GetInt(Keys::NEW_PLAYER_COUNTER, -1); }
void GlobalsAccessor::SetNewPlayerCounter(int value) {
  QBPlayerPrefs::SetInt(Keys::NEW_PLAYER_COUNTER, value);
}

bool GlobalsAccessor::HasSeenRateUsPopup() { return GetFlag(Keys::HAS_SEEN_RATE_US_POPUP, false); }
void GlobalsAccessor::SetHasSeenRateUsPopup(bool value) { SetFlag(Keys::HAS_SEEN_RATE_US_POPUP, value); }

bool GlobalsAccessor::AlreadyStampsClaimed() { return GetFlag(Keys::ALREADY_STAMPS_CLAIMED, false); }
void GlobalsAccessor::SetAlreadyStampsClaimed(bool value) { SetFlag(Keys::ALREADY_STAMPS_CLAIMED, value); }

// As with the two flags above, a missing entry reads as false. The setter takes either value and
// doesn't latch, so writing false makes the gift read as unclaimed again.
bool GlobalsAccessor::FirstFreeGiftClaimed() { return GetFlag(Keys::FIRST_FREE_GIFT_CLAIMED, false); }
void GlobalsAccessor::SetFirstFreeGiftClaimed(bool value) { SetFlag(Keys::FIRST_FREE_GIFT_CLAIMED, value); }
