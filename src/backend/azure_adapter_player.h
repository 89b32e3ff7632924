#pragma once

#include <string>

#include "platform/backend_client.h"

/// The player's cloud functions. Each is tried again n seconds after its n-th failure in a row, within
/// `AzureServerBase::MaximumRetries`, and a new call takes the place of a retry that is waiting.
class AzureAdapterPlayer {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  static void GetPurchaseSegment(TextCallback onSuccess, ErrorCallback onError = {});
  static void GetNextLiveOpsOffer(int oldOfferID, TextCallback onSuccess, ErrorCallback onError = {});
};
