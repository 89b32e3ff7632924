#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/settings.h"
#include "standins/backend/backend_transport.h"

/// Lets a test put a transport of its own in front of the real one.
using TransportWrapper = std::function<std::unique_ptr<BackendTransport>(std::unique_ptr<BackendTransport>)>;

/// Provides `BackendClient` and `ChatService` on a core in this process, which runs on the device's clock and
/// is itself provided as `server::Core`. The real `Http`, if there is one, must be provided first.
/// Throws when the data file is unusable.
void ProvideEmbeddedBackend(server::Settings settings, const TransportWrapper& wrap = {});

/// Provides `BackendClient` and `ChatService` on the `starnolia-server` at an http or https address.
/// Throws when the address is not of that kind.
void ProvideRemoteBackend(std::string serverUrl, const TransportWrapper& wrap = {});
