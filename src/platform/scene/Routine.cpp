#include "platform/scene/Routine.h"

#include "platform/scene/internal/Scheduler.h"

namespace Corvantis {
namespace {

/// Frames are recycled by size, so that starting a routine in steady play does not allocate.
struct FreeFrame {
    FreeFrame* Next;
};

constexpr size_t SizeStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t LargestRecycled = 0;  // Recycling would hide a use after the routine's end.
#else
constexpr size_t LargestRecycled = 2048;
#endif

constinit std::array<FreeFrame*, LargestRecycled / SizeStep + 1> freeFrames{};

}

void* Routine::promise_type::operator new(size_t size) {
    if (size > LargestRecycled) return ::operator new(size);
    FreeFrame*& list = freeFrames[size / SizeStep];
    return list ? std::exchange(list, list->Next) : ::operator new((size / SizeStep + 1) * SizeStep);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    if (size > LargestRecycled) return ::operator delete(frame);
    FreeFrame*& list = freeFrames[size / SizeStep];
    list = new (frame) FreeFrame{list};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    return Service<Scheduler>().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    Service<Scheduler>().Stop(*this);
}

}
