/*
 * Keeps `InternetReachable` current by polling the device and tells listeners only when the value
 * changes. A deleted account counts as offline. Pausing cancels the polling and resuming starts it
 * again, with `isInvoking` preventing a second schedule beside a running one.
 */
#include "foundation/qb_network.h"

#include <fmt/format.h>

#include "backend/playfab_user_data.h"
#include "foundation/singleton.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void QBNetwork::CheckReachabilityClassic() {
  const bool accountDeleted = PlayFabUserData::AccountDeleted();
  const bool reachable = !accountDeleted && Services::Get<Device>().IsOnline();
  if (reachable == InternetReachable) return;
  // Stored before the event is raised, because listeners such as `QBTime::RequestServerTime` read
  // the field and not the argument.
  InternetReachable = reachable;
  OnInternetStateChanged.Invoke(reachable);
  if (accountDeleted) CancelScheduledCalls();
}

void QBNetwork::OnCreate() {
  if (!BecomeSingleton(instance, this)) return;
  CheckReachabilityClassic();
  OnInternetStateChanged.AddListener(this, [](bool reachable) {
    Log::Info(fmt::format("INTERNET REACHABILITY CHANGED = {}", reachable ? "True" : "False"));
  });
  StartChecking();
}

void QBNetwork::OnPause(bool isPaused) {
  if (isPaused) {
    CancelScheduledCalls();
    isInvoking = false;
  } else if (!isInvoking) {
    StartChecking();
  }
}

void QBNetwork::StartChecking() {
  ScheduleRepeatingCall(0, kCheckSeconds, [this] { CheckReachabilityClassic(); });
  isInvoking = true;
}
