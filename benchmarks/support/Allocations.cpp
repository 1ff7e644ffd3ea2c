/*
 * Replaces the program's operator new and delete with versions over malloc and free that count
 * calls per thread.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#include "platform/core/Service.h"
#include "platform/render/Graphics.h"

namespace {

thread_local size_t allocations = 0;
thread_local bool isCounting = false;  ///< Other threads must not look at the services.

}

// The first call turns counting on for its thread, so callers compare two calls.
size_t Corvantis::AllocationCount() {
    isCounting = true;
    return allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (isCounting) {
        const auto* render = Corvantis::ExistingService<Corvantis::RenderStats>();
        // Adds one unless the render statistics exist and say that the driver is at work.
        allocations += !render || !render->IsInDriver;
    }
    // malloc(0) may return null, which would pass for a failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}
