/*
 * Takes calls from any thread into a locked list, moves them over to the frame in Collect and runs
 * them in Deliver.
 */
#include "platform/main_thread.h"

#include <mutex>
#include <vector>

#include "platform/log.h"

namespace {

struct Posted {
  Owner owner;
  Action action;
};

std::mutex mutex;
std::vector<Posted> posted;
std::vector<Posted> due;  // in this frame

std::vector<Posted> TakeAll() {
  // Held only for the exchange, so no action runs under the lock and actions may post again.
  const std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(Owner owner, Action action) {
  const std::scoped_lock lock(mutex);
  posted.push_back({std::move(owner), std::move(action)});
}

void MainThread::Collect() {
  Guarded([] { OnPump.Invoke(); });
  // Taken after the pump, so what the polling services post there still runs in this frame.
  due = TakeAll();
}

void MainThread::Deliver() {
  for (const Posted& call : std::exchange(due, {})) {
    if (call.owner.IsAlive()) Guarded(call.action);
  }
}

void MainThread::Reset() { TakeAll(); }
