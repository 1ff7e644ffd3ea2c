/*
 * Holds an outcome in a state shared by the copies of a promise, and runs the callbacks that wait
 * for it. Resolve and Reject store the value or the reason first and then call Settle, which
 * empties the list of continuations. Then and Catch add to that list and return the same promise,
 * not a new one, so a chain of them hangs on one outcome.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"

namespace Corvantis {

/// Work that ends later, whatever its result. Copies share one outcome. Main thread only.
class PromiseBase {
public:
    bool IsRunning() const { return !_state->Settled; }
    bool IsRejected() const { return _state->Error.has_value(); }

    /// Only the first outcome counts.
    void Reject(std::string reason) const {
        if (!IsRunning()) return;
        _state->Error = std::move(reason);
        Settle();
    }

    bool operator==(const PromiseBase& other) const { return _state == other._state; }

protected:
    struct State {
        bool Settled = false;
        std::optional<std::string> Error;
        std::vector<std::function<void(const State&)>> Continuations;
    };

    explicit PromiseBase(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void WhenSettled(std::function<void(const State&)> continuation) const {
        _state->Continuations.push_back(std::move(continuation));
        if (!IsRunning()) Settle();
    }

    void Settle() const {
        const std::shared_ptr<State> state = _state;  // A continuation may drop the last promise.
        // Set before the callbacks run, so that a Resolve or Reject from one of them is ignored.
        state->Settled = true;
        // The list is emptied before the loop, so a callback that adds another starts a nested
        // Settle, which runs just the new one and leaves this loop's vector alone.
        for (const auto& next : std::exchange(state->Continuations, {})) Guarded(nullptr, [&] { next(*state); });
    }

    std::shared_ptr<State> _state;
};

/// Continuations run within the call that settles the promise, or at once when it is settled already.
template <class T>
class Promise : public PromiseBase {
public:
    // The shared pointer remembers to delete a ValueState, though State has no virtual destructor.
    // The casts below rely on this being the state's real type.
    Promise() : PromiseBase(std::make_shared<ValueState>()) {}

    static Promise Resolved(T value) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    void Resolve(T value) const {
        if (!IsRunning()) return;
        static_cast<ValueState&>(*_state).Value = std::move(value);
        Settle();
    }

    /// Throws unless the promise is resolved.
    const T& Result() const { return static_cast<const ValueState&>(*_state).Value.value(); }

    Promise Then(std::function<void(const T&)> resolved) const {
        // Copied first, since the callback may run at once and destroy the promise that Then was
        // called on.
        const Promise self = *this;
        WhenSettled([resolved = std::move(resolved)](const State& state) {
            if (!state.Error) resolved(*static_cast<const ValueState&>(state).Value);
        });
        return self;
    }

    Promise Catch(std::function<void(const std::string& reason)> rejected) const {
        const Promise self = *this;
        WhenSettled([rejected = std::move(rejected)](const State& state) {
            if (state.Error) rejected(*state.Error);
        });
        return self;
    }

private:
    struct ValueState : State {
        std::optional<T> Value;
    };
};

}
