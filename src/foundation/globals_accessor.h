#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events.h"
#include "foundation/live_keno_ticket_data.h"
#include "platform/date_time.h"

/// Why coins were earned. `None` keeps the change out of the analytics.
enum class CashEarnedType {
  None,
  DailyBonus,
  Gameplay,
  IAPs,
  FreeLiveOps,
  Ads,
  TimedBonus,
  Install,
  LiveKeno,
  Stamps,
  CleoMax
};

/// Why coins were spent. `None` keeps the change out of the analytics.
enum class CashSpendType { None, Gameplay, LiveKeno, CleoMax };

/// The player's state. Nothing is cached: each getter reads the encrypted store and each setter writes it.
class GlobalsAccessor {
 public:
  struct Property {
    std::string_view name;
    /// Writes back the value that it reads, with all that the setter does.
    void (*rewrite)();
  };

  static constexpr int firstReviewPromptAfterPlays = 100;
  static constexpr int additionalReviewPromptAfterPlays = 1000;

  /// The old and the new balance: raised by every write, at once or when the first coin of a burst lands.
  static inline EventDoubleDouble _CashOldNew;
  /// The new balance: raised after `_CashOldNew`, unless that was put off.
  static inline EventDouble _CashChanged;
  /// The old and the new balance, after a spending or any earning but a game's win.
  static inline EventDoubleDouble OnUpdateAvailableCreditAmountText;
  /// The old and the new balance, after a game's win.
  static inline EventDoubleDouble OnUpdateAvailableCreditAmountTextWin;

  static void AddCashWithEvent(double amount, CashEarnedType type);
  /// The caller has checked that the balance suffices.
  static void RemoveCashWithEvent(double amount, CashSpendType type);
  /// Puts off the next write's `_CashOldNew` until the first coin of a burst lands.
  static void PrepareForGotCoinTicking() { delayNextCoinTicking = true; }

  /// Every property below, in the order in which start-up rewrites them.
  static std::span<const Property> Properties();

  /// Cloud uploads are skipped while this is off. Not stored.
  static bool DoUpload();
  static void SetDoUpload(bool value);
  /// Cloud uploads and downloads are skipped while this is on. Not stored.
  static bool DebugGameWillReset();
  static void SetDebugGameWillReset(bool value);
  /// Whether reads go to the encrypted entries; start-up sets it once all values are there.
  static bool UsingEncryption();
  static void SetUsingEncryption(bool value);
  /// The coin balance. Change it through `AddCashWithEvent` and `RemoveCashWithEvent`.
  static double Cash();
  static void SetCash(double value);
  static int CurrBetValueIndex();
  static void SetCurrBetValueIndex(int value);
  static int CurrLiveBetValueIndex();
  static void SetCurrLiveBetValueIndex(int value);
  static int BetIncrementIndex();
  static void SetBetIncrementIndex(int value);
  static int BetIncrementDizovezuzMaxIndex();
  static void SetBetIncrementDizovezuzMaxIndex(int value);
  /// Credits per game.
  static int BetIncrement();
  static void SetBetIncrement(int value);
  static bool HasSeenLiveOpsPack();
  static void SetHasSeenLiveOpsPack(bool value);
  /// Interstitial ads are off for good.
  static bool PermaRemoveAdsActive();
  static void SetPermaRemoveAdsActive(bool value);
  static bool FacebookLogged();
  static void SetFacebookLogged(bool value);
  static bool FacebookLoginRewardClaimed();
  static void SetFacebookLoginRewardClaimed(bool value);
  static DateTime LastLoginRewardClaimed();
  static void SetLastLoginRewardClaimed(DateTime value);
  static int LoginRewardProgress();
  static void SetLoginRewardProgress(int value);
  static DateTime LastFreeCoinClaimTimestamp();
  static void SetLastFreeCoinClaimTimestamp(DateTime value);
  static int AppStarts();
  static void SetAppStarts(int value);
  /// The welcome bonus is still to be granted.
  static bool StartingCoinsOnHold();
  static void SetStartingCoinsOnHold(bool value);
  static std::vector<int> SavedPlayerPicks();
  static void SetSavedPlayerPicks(const std::vector<int>& value);
  static DateTime LastTimeUploaded();
  static void SetLastTimeUploaded(DateTime value);
  static std::string UserContinentCode();
  static void SetUserContinentCode(std::string_view value);
  static bool UserWithinEU();
  static void SetUserWithinEU(bool value);
  static bool SoundOn();
  static void SetSoundOn(bool value);
  /// Setting it also sets the volume of the "Sound" category.
  static float SoundVolume();
  static void SetSoundVolume(float value);
  static bool AmbientOn();
  static void SetAmbientOn(bool value);
  /// Setting it also sets the volume of the "Music" category.
  static float MusicVolume();
  static void SetMusicVolume(float value);
  static bool HapticFeedbackOn();
  static void SetHapticFeedbackOn(bool value);
  /// Setting it also schedules or cancels the local notifications.
  static bool NotificationsOn();
  static void SetNotificationsOn(bool value);
  static bool HasSeenNotificationsPopup();
  static void SetHasSeenNotificationsPopup(bool value);
  /// From 1 to 3.
  static int GameSpeed();
  static void SetGameSpeed(int value);
  /// 60 frames a second, and not 30.
  static bool HighPerformanceMode();
  static void SetHighPerformanceMode(bool value);
  static bool ChangedDisplayName();
  static void SetChangedDisplayName(bool value);
  static bool HasChangedUsername();
  static void SetHasChangedUsername(bool value);
  static int AppTrackingPopupCounter();
  static void SetAppTrackingPopupCounter(int value);
  static DateTime AppTrackingPopupDate();
  static void SetAppTrackingPopupDate(DateTime value);
  static std::string LastUsedPlayfabID();
  static void SetLastUsedPlayfabID(std::string_view value);
  /// The game screen shows the balance as credits, and not as money.
  static bool ShowCreditValue();
  static void SetShowCreditValue(bool value);
  /// Every write also counts a game towards the next ad, and may make the review prompt due.
  static int GamesPlayed();
  static void SetGamesPlayed(int value);
  static int GamesSinceLastAd();
  static void SetGamesSinceLastAd(int value);
  static bool WillShowReviewPrompt();
  static void SetWillShowReviewPrompt(bool value);
  static int MegaJackpotsWon();
  static void SetMegaJackpotsWon(int value);
  static double BiggestWin();
  static void SetBiggestWin(double value);
  static std::vector<LiveKenoTicketData> RecentLiveKenoTickets();
  static void SetRecentLiveKenoTickets(const std::vector<LiveKenoTicketData>& value);
  static int LatestPlayedDrawID();
  static void SetLatestPlayedDrawID(int value);
  static std::string RecentPlayFabID();
  static void SetRecentPlayFabID(std::string_view value);
  static bool IsNewPlayer();
  static void SetIsNewPlayer(bool value);
  static int NewPlayerCounter();
  static void SetNewPlayerCounter(int value);
  static bool HasSeenRateUsPopup();
  static void SetHasSeenRateUsPopup(bool value);
  static bool AlreadyStampsClaimed();
  static void SetAlreadyStampsClaimed(bool value);
  static bool FirstFreeGiftClaimed();
  static void SetFirstFreeGiftClaimed(bool value);

 private:
  static inline bool doUpload = false;
  static inline bool debugGameWillReset = false;
  static inline bool delayNextCoinTicking = false;
};
