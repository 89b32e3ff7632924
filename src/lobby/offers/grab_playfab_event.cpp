/*
 * Reads and deletes single keys of the player's backend user data. A missing key reads as an empty
 * string.
 */
#include "lobby/offers/grab_playfab_event.h"

#include "platform/services.h"

void GrabPlayfabEvent::GrabEvent(const std::string& key, Reply<std::string> reply) {
  const auto onData = [key, onValue = std::move(reply.onSuccess)](const GetUserDataResult& result) {
    const auto entry = result.Data.find(key);
    onValue(entry == result.Data.end() ? "" : entry->second.Value);
  };
  Services::Get<BackendClient>().GetUserData({key}, {reply.owner, onData, reply.onError});
}

void GrabPlayfabEvent::DeleteGrabEvent(const std::string& key, Action onSuccess, ErrorCallback onError) {
  const auto succeed = [onSuccess](const auto&) {
    if (onSuccess) onSuccess();
  };
  const auto onData = [key, succeed, onError](const GetUserDataResult& result) {
    // A key that is already gone counts as success, so a repeated delete still runs onSuccess and
    // writes nothing.
    if (!result.Data.contains(key)) return succeed(result);
    Services::Get<BackendClient>().UpdateUserData({{key, std::nullopt}}, {{}, succeed, onError});
  };
  Services::Get<BackendClient>().GetUserData({key}, {{}, onData, onError});
}
