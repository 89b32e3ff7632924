/*
 * Keeps an event's listeners in a list that is replaced on each change, so that a raise under way
 * keeps its own snapshot. Adding and removing also sweep out listeners whose owners are gone;
 * until then the dead ones stay listed, but are neither called nor included in `ListenerCount`.
 */
#include "platform/event.h"

#include <algorithm>

namespace {

std::uint64_t lastListenerId = 0;
// Includes dead listeners until the last list that holds them is released.
std::size_t totalListeners = 0;

}  // namespace

// Counting up before use makes the first id 1, which leaves 0 for `ListenerId::None`.
EventBase::Listener::Listener(Identity identity, Owner owner)
    : id(ListenerId{++lastListenerId}), identity(identity), owner(std::move(owner)) {
  ++totalListeners;
}

EventBase::Listener::~Listener() { --totalListeners; }

std::size_t EventBase::TotalListenerCount() { return totalListeners; }

std::size_t EventBase::ListenerCount() const {
  if (!listeners) return 0;
  return std::ranges::count_if(*listeners, [](const auto& listener) { return listener->owner.IsAlive(); });
}

ListenerId EventBase::Add(std::shared_ptr<Listener> listener) {
  // Read now, because the pointer is moved away below.
  const ListenerId id = listener->id;
  auto next = listeners ? Listeners(*listeners) : Listeners();
  std::erase_if(next, [](const auto& old) { return !old->owner.IsAlive(); });
  next.push_back(std::move(listener));
  listeners = std::make_shared<const Listeners>(std::move(next));
  return id;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
  if (!listeners) return;
  Listeners next = *listeners;
  std::erase_if(next, [&](const auto& listener) { return matches(*listener) || !listener->owner.IsAlive(); });
  listeners = next.empty() ? nullptr : std::make_shared<const Listeners>(std::move(next));
}

void EventBase::Remove(const Identity& identity) {
  RemoveIf([&](const Listener& listener) { return listener.identity == identity; });
}

void EventBase::RemoveListener(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

// Null matches the listeners that were added without an object.
void EventBase::RemoveListenersOf(const Tracked* object) {
  RemoveIf([object](const Listener& listener) { return listener.identity.object == object; });
}
