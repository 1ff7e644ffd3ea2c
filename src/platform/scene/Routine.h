#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Object.h"

namespace Corvantis {

/// What a routine waits for with co_await. Every wait but EndOfFrame and NextPhysicsStep lasts into the next frame at
/// least.
struct Wait {
    enum class For { GameTime, RealTime, EndOfFrame, PhysicsStep };

    For What = For::RealTime;
    float Duration = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().Waiting = *this;
    }
    void await_resume() const {}
};

inline Wait Seconds(float duration) {
    return {Wait::For::GameTime, duration};
}

inline Wait RealSeconds(float duration) {
    return {Wait::For::RealTime, duration};
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

/// After rendering.
inline Wait EndOfFrame() {
    return {Wait::For::EndOfFrame};
}

inline Wait NextPhysicsStep() {
    return {Wait::For::PhysicsStep};
}

/// The result of a coroutine that runs over several frames. It does nothing until it is given to
/// Component::StartRoutine, or is awaited by another routine, which then goes on as soon as it ends.
///
/// Take parameters by value, and never write one as a lambda: references and captures are gone after the first wait.
/// `this` is safe, since a routine that is a method of an Object ends quietly when that object is destroyed, whichever
/// component hosts it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type([[maybe_unused]] First& first, Rest&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Object*>) {
                Subject = static_cast<const Object&>(first).Identity();
            }
        }

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Handle Subject;
        Wait Waiting;
        Frame Caller;
        Frame Callee;
        std::exception_ptr Failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame caller) const { caller.promise().Callee = _frame; }
    void await_resume() const {
        if (_frame && _frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Asks at once, and then once a frame. Capture only pointers, Refs and numbers: GCC 12 destroys any other capture
/// twice when the lambda is written within a co_await.
Routine Until(std::function<bool()> condition);

/// Names a started routine. It is safe to keep after the routine has ended.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}
