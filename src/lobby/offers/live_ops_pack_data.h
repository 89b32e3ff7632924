#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/event.h"

/// A time-limited offer: a product of the price ladder, and a bonus on top of its standard coins.
struct LiveOpsPack {
  std::string packID;  ///< The store's product, such as "liveops_4_99".
  float bonus = 0;     ///< In percent.
  int id = 0;          ///< The backend's number for the offer.
  int duration = 24;   ///< Passed on to the next pack; it times nothing.

  /// Reads "product;bonus;id" with an optional ";duration". Nothing when a field does not parse, the bonus is
  /// negative, or the shop has no such product.
  static std::optional<LiveOpsPack> Parse(std::string_view text);

  bool operator==(const LiveOpsPack&) const = default;

  /// In dollars, as the product's id spells them.
  float Price() const;
  int PricePoint() const;
  float BaseCoins() const;
  float RewardCoins() const { return BaseCoins() + BaseCoins() * (bonus / 100); }
};

/// The player's current offer. It runs for a day from its arrival, and those that follow a purchase share
/// that day.
class LiveOpsPackData {
 public:
  static constexpr int durationLiveOpsPack = 86'400;

  /// Raised when the pack that follows a bought one is about to be shown.
  static inline Event<> OnNewPackReceived;

  static std::string CurrentLiveOpsPack();
  static void SetCurrentLiveOpsPack(std::string_view text);
  static DateTime CurrentPackStartTime();
  /// Forces an upload.
  static void SetCurrentPackStartTime(DateTime value);

  static int RemainingSecond();
  static std::string RemainingTimeText();
  static bool PackIsActive();

  /// The stored pack, or an empty one when there is none that can be read.
  static LiveOpsPack Pack() { return LiveOpsPack::Parse(CurrentLiveOpsPack()).value_or(LiveOpsPack{}); }
  static std::string PackID() { return Pack().packID; }
  static float Bonus() { return Pack().bonus; }
  static int ID() { return Pack().id; }
  static int Duration() { return Pack().duration; }
  static float Price() { return Pack().Price(); }
  static int PricePoint() { return Pack().PricePoint(); }
  static float BaseCoins() { return Pack().BaseCoins(); }
  static float RewardCoins() { return Pack().RewardCoins(); }

  /// Which of the four pack pictures a price shows.
  static int PricePointToIndex(int pricePoint);

  /// Asks the backend for the pack that follows this one, and shows it once the purchase has its stamp.
  static void GetNextOffer();
};
