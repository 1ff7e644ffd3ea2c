/*
 * Keeps an event's listeners in a shared vector that is created on the first change. A raise holds
 * its own reference to that vector, so each change goes through Writable, which copies the vector
 * while someone else holds it.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace Corvantis::Detail {

void ListenerList::Remove(const Object* owner) {
    if (!_listeners) return;
    std::erase_if(Writable(), [&](const Listener& listener) { return listener.Owner == owner->Identity(); });
}

bool ListenerList::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, [](const Listener& each) { return each.Owner.Resolve(); });
}

void ListenerList::AddListener(Listener listener) {
    std::vector<Listener>& listeners = Writable();
    // Drops listeners of destroyed owners just before the vector would have to grow, so they don't
    // pile up.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const Listener& each) { return !each.Owner.Resolve(); });
    }
    listeners.push_back(std::move(listener));
}

void ListenerList::RemoveListener(Handle owner, const Listener::MethodBytes& method) {
    if (!_listeners) return;
    std::vector<Listener>& listeners = Writable();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const Listener& each) { return each.Owner == owner && each.Method == method; });
    // The search runs from the back, so the latest matching Add is undone; base() points one past
    // the element found.
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
}

std::vector<Listener>& ListenerList::Writable() {
    // The count is 0 when there is no list yet, and above 1 during a raise.
    if (_listeners.use_count() != 1) {
        _listeners = std::make_shared<std::vector<Listener>>(_listeners ? *_listeners : std::vector<Listener>());
    }
    return *_listeners;
}

}
