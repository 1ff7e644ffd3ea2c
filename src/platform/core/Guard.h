#pragma once

#include <exception>

namespace Corvantis {

class Object;

void LogException(const Object* context, const std::exception& exception);

/// Runs game code on the loop's behalf: what it throws is logged with the object's path, and the frame goes on.
template <class Callback>
void Guarded(const Object* context, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        LogException(context, exception);
    }
}

/// Runs an action when the scope ends, however it ends.
template <class Action>
class Finally {
public:
    explicit Finally(Action action) : _action(action) {}
    Finally(const Finally&) = delete;
    ~Finally() { _action(); }

private:
    Action _action;
};

}
