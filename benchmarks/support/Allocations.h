#pragma once

#include <cstddef>

namespace Corvantis {

/// How often operator new has been called on this thread, outside the graphics driver, since it first asked.
size_t AllocationCount();

}
