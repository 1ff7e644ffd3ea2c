/*
 * Measures what the scene machinery costs for many components: a frame over 10,000 of them, a
 * search that finds nothing, and a round trip through the object pool. Populate fills the scene
 * with one component type, and the small classes here differ only in what they ask of a frame.
 * PlainVirtualCalls is the yardstick, as it makes the same Update calls without a frame round
 * them.
 */
#include <benchmark/benchmark.h>

#include "framework/pools/ObjectPool.h"
#include "platform/scene/Engine.h"
#include "support/Allocations.h"

namespace Corvantis {
namespace {

constexpr int Count = 10'000;

class Counter : public Component {
    void Update() override { ++_frames; }

    int _frames = 0;
};

// Overrides nothing, so its frame shows the cost of components that only exist.
class Idle : public Component {};

// Its routine waits for ever, so a frame meets 10,000 suspended routines of which none comes due.
class Sleeper : public Component {
    void Awake() override { StartRoutine(Sleep()); }
    static Routine Sleep() { co_await Seconds(Infinity); }
};

template <class T>
std::vector<Component*> Populate(int64_t count) {
    std::vector<Component*> components;
    while (std::ssize(components) < count) components.push_back(&SceneObject::Create("Thing").AddComponent<T>());
    return components;
}

void PlainVirtualCalls(benchmark::State& state) {
    Engine engine({});
    const std::vector<Component*> components = Populate<Counter>(Count);
    for ([[maybe_unused]] auto round : state) {
        for (Component* component : components) {
            // Hides the pointer's type from the compiler, which could otherwise turn the virtual
            // call into a direct one.
            benchmark::DoNotOptimize(component);
            component->Update();
        }
    }
}
BENCHMARK(PlainVirtualCalls);

template <class T>
void FrameOf(benchmark::State& state) {
    Engine engine({});
    Populate<T>(state.range());
    for ([[maybe_unused]] auto round : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(FrameOf<Counter>)->Arg(0)->Arg(Count);
BENCHMARK(FrameOf<Idle>)->Arg(Count);
BENCHMARK(FrameOf<Sleeper>)->Arg(Count);

void SearchForAbsentType(benchmark::State& state) {
    Engine engine({});
    Populate<Idle>(state.range());
    // No Counter exists here, so the search cannot stop early at a match.
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(FindComponent<Counter>());
}
BENCHMARK(SearchForAbsentType)->Arg(10)->Arg(Count);

void PoolGetAndReturn(benchmark::State& state) {
    using Pools::ObjectPool;
    Engine engine({});
    Populate<ObjectPool>(1);
    SceneObject& original = Populate<Counter>(1).front()->Host();
    const auto cycle = [&] { ObjectPool::Cleanup(ObjectPool::GetAt(original, Vector3(1), Quaternion())); };
    // The first cycles may have to create the copy; these keep that out of the time and the count.
    for (int warmUp = 0; warmUp < 10; ++warmUp) cycle();

    const size_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) cycle();
    // The total of all rounds and not an average, so a single stray allocation shows.
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(PoolGetAndReturn);

}
}
