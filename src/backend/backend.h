#pragma once

#include "platform/backend_client.h"
#include "platform/services.h"

inline BackendClient& Backend() { return Services::Get<BackendClient>(); }

/// Whether there is a session, as opposed to `PlayFabLogin::IsLoggedIn`, which also holds offline.
inline bool HasBackendSession() {
  const BackendClient* backend = Services::Find<BackendClient>();
  return backend && backend->IsClientLoggedIn();
}

/// Calls a callback that the caller was free to leave out.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}
