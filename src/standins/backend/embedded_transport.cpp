/*
 * Runs a call on the core at once, but posts its answer.
 */
#include "standins/backend/embedded_transport.h"

#include "platform/device.h"
#include "platform/main_thread.h"
#include "platform/services.h"

void EmbeddedTransport::Send(BackendCall call, Http::Callback onAnswer) {
  HttpResponse response{.error = "The device is offline"};
  if (Services::Get<Device>().IsOnline()) {
    server::Answer answer = core.Handle(call.name, call.sessionTicket, call.body);
    response = {answer.status, std::move(answer.body)};
  }
  // `BackendTransport` promises the answer in a later frame, so even the offline error is not
  // delivered from inside `Send`.
  MainThread::Post({},
                   [response = std::move(response), onAnswer = std::move(onAnswer)] { onAnswer(response); });
}
