#pragma once

#include <array>
#include <cstring>
#include <memory>

#include "platform/core/Object.h"

namespace Corvantis {

namespace Detail {

struct Listener {
    using MethodBytes = std::array<std::byte, sizeof(void (Object::*)())>;

    Handle Owner;
    void (*Call)() = nullptr;  ///< Cast back to its real signature by the event.
    MethodBytes Method{};
    std::shared_ptr<void> Closure;
};

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners belong to one event: a copy has none.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    /// Removes all the owner's listeners.
    void Remove(const Object* owner);
    bool HasListeners() const;

protected:
    void AddListener(Listener listener);
    void RemoveListener(Handle owner, const Listener::MethodBytes& method);

    /// Copied before a change while a raise is reading it.
    std::shared_ptr<std::vector<Listener>> _listeners;

private:
    std::vector<Listener>& Writable();
};

}

/// A multicast callback. Raising it calls the listeners that it had at that moment, in the order of adding, and skips
/// those whose owner is destroyed. An exception in a listener goes to whoever raised the event.
template <class... Args>
class Event : public Detail::ListenerList {
public:
    using ListenerList::Remove;

    /// The listener is a method of the owner, or a lambda that takes the event's arguments or none.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        Detail::Listener listener{.Owner = static_cast<const Object*>(owner)->Identity()};
        Thunk thunk;
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            listener.Method = BytesOf(callable);
            thunk = [](const Detail::Listener& self, Object& object, Args... args) {
                Callable method;
                std::memcpy(&method, self.Method.data(), sizeof method);
                if constexpr (std::is_invocable_v<Callable, Owner&, Args...>) {
                    (static_cast<Owner&>(object).*method)(args...);
                } else {
                    (static_cast<Owner&>(object).*method)();
                }
            };
        } else {
            listener.Closure = std::make_shared<Callable>(std::move(callable));
            thunk = [](const Detail::Listener& self, Object&, Args... args) {
                Callable& closure = *static_cast<Callable*>(self.Closure.get());
                if constexpr (std::is_invocable_v<Callable&, Args...>) {
                    closure(args...);
                } else {
                    closure();
                }
            };
        }
        listener.Call = reinterpret_cast<void (*)()>(thunk);
        AddListener(std::move(listener));
    }

    /// Undoes one Add of this method.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveListener(owner->Identity(), BytesOf(method));
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        Call(listeners.get(), args...);
    }

protected:
    static void Call(const std::vector<Detail::Listener>* listeners, Args... args) {
        if (!listeners) return;
        for (const Detail::Listener& listener : *listeners) {
            if (Object* owner = listener.Owner.Resolve()) {
                reinterpret_cast<Thunk>(listener.Call)(listener, *owner, args...);
            }
        }
    }

private:
    using Thunk = void (*)(const Detail::Listener&, Object&, Args...);

    template <class Method>
    static Detail::Listener::MethodBytes BytesOf(Method method) {
        Detail::Listener::MethodBytes bytes;
        static_assert(sizeof method == sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }
};

}
