#pragma once

#include "platform/core/Promise.h"
#include "platform/scene/Routine.h"

namespace Corvantis {

/// For co_await: ends when the task no longer runs, or after the timeout in real seconds.
Routine WaitForTask(PromiseBase task, std::optional<float> timeout = {});

}
