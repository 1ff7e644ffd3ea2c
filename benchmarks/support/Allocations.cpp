#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#include "platform/core/Service.h"
#include "platform/render/Graphics.h"

namespace {

thread_local size_t allocations = 0;
thread_local bool isCounting = false;  ///< Other threads must not look at the services.

}

size_t Corvantis::AllocationCount() {
    isCounting = true;
    return allocations;
}

void* operator new(size_t size) {
    if (isCounting) {
        const auto* render = Corvantis::ExistingService<Corvantis::RenderStats>();
        allocations += !render || !render->IsInDriver;
    }
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}
