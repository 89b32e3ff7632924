/*
 * Keeps the player's spending tier on the device, stored by name, and refreshes it through a cloud
 * function. A fetched tier goes through TakeFetched, which stores it and raises the event on a
 * change. The backend's last answer is held apart, in memory, so that a tier set locally does not
 * hide it.
 */
#include "backend/playfab_segments.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "backend/azure_adapter_player.h"
#include "backend/backend.h"
#include "foundation/globals_accessor.h"
#include "foundation/player_pref_keys.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

// The order must match PurchaseSegment, because the index is the enum's value: "Whale" is at 3 in
// both. The names are also what is stored, so a renamed tier would make older settings read as
// NonSpender.
constexpr std::array<std::string_view, 6> kNames{"NonSpender", "Minnow",     "SuperMinnow",
                                                 "Whale",      "SuperWhale", "MegaWhale"};

std::optional<PurchaseSegment> serverSegment;

void TakeFetched(PurchaseSegment segment) {
  // Compared before the setter overwrites the stored tier. The event comes last, when both the
  // local and the server tier are up to date.
  const bool changed = segment != PlayFabSegments::CurrentPurchaseSegment();
  PlayFabSegments::SetCurrentPurchaseSegment(segment);
  // Any paying tier turns this on, but a return to NonSpender does not turn it off.
  if (segment != PurchaseSegment::NonSpender) GlobalsAccessor::SetPermaRemoveAdsActive(true);
  serverSegment = segment;
  if (changed) PlayFabSegments::OnPurchaseSegmentChanged.Invoke();
}

}  // namespace

std::string_view ToString(PurchaseSegment segment) { return kNames.at(static_cast<std::size_t>(segment)); }

PurchaseSegment PlayFabSegments::CurrentPurchaseSegment() {
  return StringToPurchaseSegment(Settings::GetString(PlayerPrefKeys::LOCAL_PURCHASE_SEGMENT));
}

void PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment value) {
  // Saves the server's tier before the local one changes. With Minnow stored and nothing fetched
  // yet, setting Whale leaves Minnow as the server's tier; otherwise the fallback would report
  // Whale.
  serverSegment = ServerPurchaseSegment();
  Settings::SetString(PlayerPrefKeys::LOCAL_PURCHASE_SEGMENT, std::string(ToString(value)));
}

PurchaseSegment PlayFabSegments::ServerPurchaseSegment() {
  return serverSegment.value_or(CurrentPurchaseSegment());
}

PurchaseSegment PlayFabSegments::StringToPurchaseSegment(std::string_view segmentString) {
  const auto name = std::ranges::find(kNames, segmentString);
  return name == kNames.end() ? PurchaseSegment::NonSpender
                              : static_cast<PurchaseSegment>(name - kNames.begin());
}

void PlayFabSegments::GetPurchaseSegment(std::function<void(const std::string&)> onSuccess, Action onError) {
  if (SetPurchaseSegmentByDebug) return;
  Log::Info("PlayFab PlayFabSegments - ExecuteCloudScript - GetPurchaseSegment");
  AzureAdapterPlayer::GetPurchaseSegment(
      [onSuccess, onError](const std::string& result) {
        // Malformed text gives a discarded value instead of an exception, and that is not an
        // object either, so one check covers both.
        auto answer = nlohmann::json::parse(result, nullptr, /*allow_exceptions=*/false);
        if (!answer.is_object()) return CallIfSet(onError);
        // On an object that is not const, a missing key reads as null, which gives an empty name
        // and so NonSpender.
        const std::string name = answer["segment"].is_string() ? answer["segment"] : "";
        TakeFetched(StringToPurchaseSegment(name));
        CallIfSet(onSuccess, name);
      },
      [onError](const PlayFabError& error) {
        CallIfSet(onError);
        Log::Info("Bucket: Get Purchase Segement Failed = " + error.GenerateErrorReport());
      });
}
