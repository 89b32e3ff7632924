#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The title data "TwoStampEvent".
struct StampConfig {
  bool active = false;
  double endDate = 0;  ///< Milliseconds since 1970, UTC.

  /// Nothing for a text that is no such record.
  static std::optional<StampConfig> FromJson(std::string_view text);
};

/// The stamp card. Each purchase adds a stamp that bears its coins, and a full card pays their average.
class StampData {
 public:
  static constexpr int maxStamps = 5;

  /// The newest stamps, which the player has not yet seen land.
  static inline int numberOfStampAnimatons = 0;
  static inline std::optional<StampConfig> config;
  /// `config` is the developer menu's, and title data leaves it alone.
  static inline bool SetByDebug = false;
  /// The stamps that wait are those of the first free gift.
  static inline bool FourFreeStamps = false;

  /// The coins of each stamp, oldest first; 0 for a free one. Those beyond five belong to the next card.
  static std::vector<double> StampCoinsList();
  static void SetStampCoinsList(const std::vector<double>& stamps);
  static int CollectedStamps() { return static_cast<int>(StampCoinsList().size()); }
  static bool CanClaimStampsReward() { return CollectedStamps() >= maxStamps; }

  /// Until the double-stamp event ends.
  static double RemainingSeconds();
  static bool TwoStampsEventIsActive() { return config && config->active && RemainingSeconds() > 0; }

  static void AddStamp(double purchasedCoins, bool ignoreTwoStampEvent);
  static void AddStampCoins(double stampCoins);
  static void AddFreeStamp() { AddStampCoins(0); }

  /// The sum of a full card, or else 0.
  static double GetClaimableStampCoins();
  static void RemoveClaimableStampCoins();

  static double GetCurrentAverage() { return GetPreviousAverage(0); }
  /// The average, in whole coins, before the last `reduction` stamps; 0 when there were none.
  static double GetPreviousAverage(int reduction);
};
