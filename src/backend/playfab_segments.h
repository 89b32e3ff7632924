#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"

/// The spending tier into which the backend sorts a player.
enum class PurchaseSegment { NonSpender, Minnow, SuperMinnow, Whale, SuperWhale, MegaWhale };
enum class AdSegment { AdWhale, EngagedUser, NonEngagedUser, None };

std::string_view ToString(PurchaseSegment segment);

/// Fetches the player's spending tier, and keeps it on the device.
class PlayFabSegments {
 public:
  static constexpr AdSegment CurrentAdSegment = AdSegment::None;

  /// Raised by a fetch that changes the tier.
  static inline Event<> OnPurchaseSegmentChanged;
  /// The developer menu has picked the tier, and fetches are skipped.
  static inline bool SetPurchaseSegmentByDebug = false;

  static PurchaseSegment CurrentPurchaseSegment();
  static void SetCurrentPurchaseSegment(PurchaseSegment value);
  /// What the backend said last, whatever the developer menu has picked since.
  static PurchaseSegment ServerPurchaseSegment();

  /// Anything but a tier's exact name is `NonSpender`.
  static PurchaseSegment StringToPurchaseSegment(std::string_view segmentString);

  static void GetAllSegments() { GetPurchaseSegment(); }
  static void GetPurchaseSegment(std::function<void(const std::string&)> onSuccess = {}, Action onError = {});
};
