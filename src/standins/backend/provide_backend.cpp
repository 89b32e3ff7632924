/*
 * Chooses where the backend runs and registers the services that reach it. Both entry points end
 * in `ProvideClients`, and differ in the transport and the chat dialer they give it. The embedded
 * one creates the core first, since its `Http`, transport and dialer all refer to it.
 */
#include "standins/backend/provide_backend.h"

#include "platform/services.h"
#include "standins/backend/bundled_backend_client.h"
#include "standins/backend/embedded_http.h"
#include "standins/backend/embedded_transport.h"
#include "standins/backend/http_transport.h"
#include "standins/chat/embedded_chat_link.h"
#include "standins/chat/relay_chat_client.h"
#include "standins/chat/web_socket_chat_link.h"

namespace {

server::Time DeviceTime() {
  const TimeSpan sinceEpoch = DateTime::UtcNow() - DateTime::UnixEpoch();
  // The division drops fractions of a millisecond: 2.9 ms becomes 2.
  return server::Time(std::chrono::milliseconds(sinceEpoch.Ticks() / TimeSpan::kTicksPerMillisecond));
}

void ProvideClients(std::string url, std::unique_ptr<BackendTransport> transport,
                    const TransportWrapper& wrap, ChatDialer dial) {
  if (wrap) transport = wrap(std::move(transport));
  Services::Provide<BackendClient>(
      std::make_unique<BundledBackendClient>(std::move(url), std::move(transport)));
  Services::Provide<ChatService>(std::make_unique<RelayChatService>(std::move(dial)));
}

}  // namespace

void ProvideEmbeddedBackend(server::Settings settings, const TransportWrapper& wrap) {
  settings.clock = DeviceTime;
  server::Core& core = Services::Provide<server::Core>(std::make_unique<server::Core>(std::move(settings)));
  // `Find` runs before the new `Http` is provided, so the wrapper gets the real one, or null.
  Services::Provide<Http>(std::make_unique<EmbeddedHttp>(core, Services::Find<Http>()));
  ProvideClients(std::string(EmbeddedHttp::kUrl), std::make_unique<EmbeddedTransport>(core), wrap,
                 EmbeddedChatDialer(core));
}

// Trailing slashes are cut because `HttpTransport` appends its path directly to the address:
// "host//" becomes "host".
void ProvideRemoteBackend(std::string serverUrl, const TransportWrapper& wrap) {
  while (serverUrl.ends_with('/')) serverUrl.pop_back();
  ProvideClients(serverUrl, std::make_unique<HttpTransport>(serverUrl), wrap, WebSocketChatDialer(serverUrl));
}
