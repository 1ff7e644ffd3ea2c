/*
 * Checks the task once a frame; without a timeout the deadline is infinite and only the task ends
 * the wait.
 */
#include "framework/timing/WaitForTask.h"

#include "platform/core/Time.h"
#include "platform/math/Scalar.h"

namespace Corvantis {

Routine WaitForTask(PromiseBase task, std::optional<float> timeout) {
    const float deadline = Time::RealNow() + timeout.value_or(Infinity);
    while (task.IsRunning() && Time::RealNow() < deadline) co_await NextFrame();
}

}
