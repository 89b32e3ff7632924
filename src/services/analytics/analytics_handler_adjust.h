/*
 * Declares the attribution events by name, and the handler that sends them. An `AdjustToken` holds
 * only a name; handing it to a function that takes a `std::string`, such as `TrackEvent`, converts
 * it to the token from the settings. The handler therefore expects the finished token and not the
 * name. Events with a value take the same path as those without, since the value is left out.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/attribution_service.h"
#include "services/analytics/analytics_manager.h"

namespace MobileGameFramework::Analytics {

/// Names an attribution event, and converts to its token in the build's settings.
struct AdjustToken {
  // A view and not a copy: the text must outlive the token, as the string literals below do.
  std::string_view name;

  // It isn't `explicit`, so a constant can be passed directly as a `const std::string&` argument.
  // The lookup runs again at each conversion.
  operator std::string() const;
};

/// Sends events to the attribution service, which takes no values.
class AnalyticsHandlerAdjust : public IAnalyticsHandler {
 public:
  // The text of each constant is the last part of a settings key, so renaming one needs the same
  // change in the settings. `PURCHASE_4_99`, for example, is looked up as
  // `attribution.eventTokens.PURCHASE_4_99`.
  static constexpr AdjustToken AD_WATCHED{"AD_WATCHED"};
  static constexpr AdjustToken GAMES_CLASSIC{"GAMES_CLASSIC"};
  static constexpr AdjustToken GAMES_PREHISTORIC{"GAMES_PREHISTORIC"};
  static constexpr AdjustToken GAMES_DIZOVEZUZ{"GAMES_DIZOVEZUZ"};
  static constexpr AdjustToken GAMES_3X_TROUBLE{"GAMES_3X_TROUBLE"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_1{"PURCHASE_COINS_PACK_1"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_2{"PURCHASE_COINS_PACK_2"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_3{"PURCHASE_COINS_PACK_3"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_4{"PURCHASE_COINS_PACK_4"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_5{"PURCHASE_COINS_PACK_5"};
  static constexpr AdjustToken PURCHASE_COINS_PACK_6{"PURCHASE_COINS_PACK_6"};
  static constexpr AdjustToken PURCHASE_0_99{"PURCHASE_0_99"};
  static constexpr AdjustToken PURCHASE_4_99{"PURCHASE_4_99"};
  static constexpr AdjustToken PURCHASE_9_99{"PURCHASE_9_99"};
  static constexpr AdjustToken PURCHASE_14_99{"PURCHASE_14_99"};
  static constexpr AdjustToken PURCHASE_19_99{"PURCHASE_19_99"};
  static constexpr AdjustToken PURCHASE_24_99{"PURCHASE_24_99"};
  static constexpr AdjustToken PURCHASE_29_99{"PURCHASE_29_99"};
  static constexpr AdjustToken PURCHASE_39_99{"PURCHASE_39_99"};
  static constexpr AdjustToken PURCHASE_49_99{"PURCHASE_49_99"};
  static constexpr AdjustToken PURCHASE_59_99{"PURCHASE_59_99"};
  static constexpr AdjustToken PURCHASE_69_99{"PURCHASE_69_99"};
  static constexpr AdjustToken PURCHASE_79_99{"PURCHASE_79_99"};
  static constexpr AdjustToken PURCHASE_89_99{"PURCHASE_89_99"};
  static constexpr AdjustToken PURCHASE_99_99{"PURCHASE_99_99"};
  static constexpr AdjustToken BUCKET_1{"BUCKET_1"};
  static constexpr AdjustToken BUCKET_2{"BUCKET_2"};
  static constexpr AdjustToken BUCKET_3{"BUCKET_3"};

  /// An event that names the device's operating system.
  static AttributionEvent CreateEvent(std::string token);

  // Needs no setup, because the tokens are read from the settings when they are converted.
  void Init(const AnalyticsConfiguration&) override {}
  void TrackEvent(const std::string& eventID) override;
  void TrackEvent(const std::string& eventID, float) override { TrackWithoutValue(eventID); }
  void TrackEvent(const std::string& eventID, int) override { TrackWithoutValue(eventID); }

 private:
  void TrackWithoutValue(const std::string& eventID);
};

}  // namespace MobileGameFramework::Analytics

using MobileGameFramework::Analytics::AnalyticsHandlerAdjust;
