/*
 * Calls cloud functions for the player and repeats them when they fail. Each public method keeps
 * one static RetriedFunction, which adds the player's id, sends the request and, on an error,
 * schedules the same request again after a growing pause.
 */
#include "backend/azure_adapter_player.h"

#include <fmt/format.h>

#include "backend/azure_server_base.h"
#include "backend/backend.h"
#include "backend/playfab_user_data.h"
#include "foundation/lerp_helper.h"
#include "foundation/routine_helper.h"
#include "platform/log.h"

namespace {

struct Request {
  FunctionParameters parameters;
  AzureAdapterPlayer::TextCallback onSuccess;
  ErrorCallback onError;
};

/// A cloud function with the retry state that all of its calls share.
class RetriedFunction {
 public:
  explicit RetriedFunction(const char* name) : name(name) {}

  void Call(Request request) {
    // A new call cancels a retry that is still waiting; the exchange leaves the handle empty.
    RoutineHelper::StopGlobalRoutine(std::exchange(retry, {}));
    request.parameters["playerID"] = PlayFabUserData::PlayFabId;
    AzureServerBase::CallAzureFunction(
        name,
        [this, request](const ExecuteFunctionResult& result) {
          retryCounter = 0;
          CallIfSet(request.onSuccess, result.FunctionResult);
        },
        [this, request](const PlayFabError& error) { Fail(request, error); }, request.parameters);
  }

 private:
  void Fail(const Request& request, const PlayFabError& error) {
    Log::Error(fmt::format("{} Error: {}", name, error.ErrorMessage));
    // The counter is also the pause in seconds. If MaximumRetries were 3, the pauses would be 1, 2
    // and 3 seconds, and the fourth failure in a row would reach onError and reset the count.
    if (++retryCounter > AzureServerBase::MaximumRetries) {
      retryCounter = 0;
      return CallIfSet(request.onError, error);
    }
    retry = RoutineHelper::StartGlobalRoutine(
        LerpHelper::CallAfter(static_cast<float>(retryCounter), [this, request] { Call(request); }));
  }

  const char* name;
  RoutineHandle retry;
  int retryCounter = 0;
};

}  // namespace

void AzureAdapterPlayer::GetPurchaseSegment(TextCallback onSuccess, ErrorCallback onError) {
  // Static because the callbacks and the retry capture its address, and because the count must
  // last from one call to the next.
  static RetriedFunction function("GetPurchaseSegment");
  function.Call({{}, std::move(onSuccess), std::move(onError)});
}

void AzureAdapterPlayer::GetNextLiveOpsOffer(int oldOfferID, TextCallback onSuccess, ErrorCallback onError) {
  static RetriedFunction function("GetNextLiveOpsOffer");
  function.Call({{{"oldOfferID", oldOfferID}}, std::move(onSuccess), std::move(onError)});
}
