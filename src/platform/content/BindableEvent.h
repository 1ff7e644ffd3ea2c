#pragma once

#include <tuple>

#include "platform/content/Values.h"
#include "platform/core/Event.h"

namespace Corvantis {

namespace Detail {

/// A call that a designer has wired to an event.
struct Binding {
    Ref<Object> Target;
    const OperationInfo* Operation = nullptr;
    std::shared_ptr<void> Argument;  ///< Null: the operation takes none, or the event's.
};

/// Shared and never changed, so that a raise is safe from whatever its calls do to the event.
using Bindings = std::shared_ptr<const std::vector<Binding>>;

Bindings ReadBindings(const DataNode& node, const ReadContext& context, const std::type_info& eventArgument);
Bindings RelinkBindings(const Bindings& bindings, const CopyMap& copies);
void CallBindings(Bindings bindings, const void* eventArgument);

}

/// An event that content can bind operations to. They are called before the listeners that code has added:
///     "Destroyed": [{ "Target": "../Lamp", "Call": "Lamp.Light" },
///                   { "Target": "./Smoke", "Call": "SceneObject.SetActive", "Argument": true }]
/// Without an "Argument", an operation that takes one gets the event's first. "Target" defaults to ".".
template <class... Args>
class BindableEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        const auto listeners = this->_listeners;
        if (_bindings) Detail::CallBindings(_bindings, FirstOf(args...));
        Event<Args...>::Call(listeners.get(), args...);
    }

    bool HasListeners() const { return _bindings || Event<Args...>::HasListeners(); }

    friend void ReadValue(BindableEvent& event, const DataNode& node, const ReadContext& context) {
        using First = std::tuple_element_t<0, std::tuple<std::remove_cvref_t<Args>..., std::nullptr_t>>;
        event._bindings = Detail::ReadBindings(node, context, typeid(First));
    }

    friend void Relink(BindableEvent& event, const CopyMap& copies) {
        event._bindings = Detail::RelinkBindings(event._bindings, copies);
    }

private:
    static const void* FirstOf() { return nullptr; }
    static const void* FirstOf(const auto& first, const auto&...) { return &first; }

    Detail::Bindings _bindings;
};

}
