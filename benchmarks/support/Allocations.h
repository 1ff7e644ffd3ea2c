#pragma once

#include <cstddef>

namespace Corvantis {

/// How often operator new has been called in this process.
size_t AllocationCount();

}
