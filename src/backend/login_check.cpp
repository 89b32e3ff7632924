/*
 * Keeps at most one waiting routine alive: a regained focus starts another only after the last has
 * ended.
 */
#include "backend/login_check.h"

#include "foundation/qb_network.h"
#include "foundation/qb_time.h"

void LoginCheck::OnStart() { OnFocus(true); }

void LoginCheck::OnFocus(bool hasFocus) {
  if (hasFocus && !IsWaiting()) check = StartRoutine(WaitForServer());
}

Routine LoginCheck::WaitForServer() {
  while (!QBNetwork::InternetReachable || !QBTime::HasReceivedServerTime()) co_await NextFrame{};
}
