#pragma once

#include <functional>
#include <string>

#include "platform/backend_client.h"

/// Reads and deletes what the backend has left in the player's user data: a gift of coins, or an offer.
namespace GrabPlayfabEvent {

inline const std::string kFreeCoinsKey = "GrabEvent_FreeCoins";
inline const std::string kSpecialOfferKey = "GrabEvent_SpecialOffer";

/// Answers with the key's value, which is empty when there is none.
void GrabEvent(const std::string& key, Reply<std::string> reply);
void DeleteGrabEvent(const std::string& key, Action onSuccess = {}, ErrorCallback onError = {});

inline void GrabEventFreeCoins(Reply<std::string> reply) { GrabEvent(kFreeCoinsKey, std::move(reply)); }
inline void GrabEventSpecialOffer(Reply<std::string> reply) { GrabEvent(kSpecialOfferKey, std::move(reply)); }
inline void DeleteGrabEventFreeCoins(Action onSuccess) {
  DeleteGrabEvent(kFreeCoinsKey, std::move(onSuccess));
}
inline void DeleteGrabEventSpecialOffer() { DeleteGrabEvent(kSpecialOfferKey); }

}  // namespace GrabPlayfabEvent
