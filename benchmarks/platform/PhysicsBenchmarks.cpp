/*
 * Times a physics step of the platform against the same scene on bare Bullet, then casts, graph
 * baking and path finding in the platform's scene. Both step benchmarks take their places from
 * Spot and their velocities from RunningVelocity, so the difference between them is what the
 * platform adds. Except for the baking, the work goes through Measure, which runs 300 steps
 * untimed and then reports time and allocations for each further step.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/navigation/NavigationGraph.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/Bullet.h"
#include "platform/scene/Engine.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "support/Allocations.h"

namespace Corvantis {
namespace {

// One scene for the platform and for bare Bullet: capsules and balls that run in circles over hills, among posts and
// triggers.
constexpr int32_t Side = 129;
constexpr int32_t BodyCount = 300, PostCount = 3000, TriggerCount = 200;
constexpr float Step = 0.02f;
constexpr Vector3 PostSize{0.5f, 3, 0.5f};
constexpr float TriggerRadius = 2;

// Stays within -1 and 1, the bounds that the bare Bullet ground is given below. A change of the
// amplitude must be made there too.
float HeightAt(float x, float z) {
    return std::sin(x * 0.2f) * std::cos(z * 0.15f);
}

// Row by row with x running fastest: index 130 is x = 130 % 129 = 1 and z = 130 / 129 = 1.
std::vector<float> Heights() {
    std::vector<float> heights;
    for (int32_t i = 0; i < Side * Side; ++i) heights.push_back(HeightAt(i % Side, i / Side));
    return heights;
}

/// Evenly scattered, a little above the ground.
Vector3 Spot(int32_t index) {
    // Multiples of these fractions, taken modulo 1, spread evenly without a random generator, so
    // an index has the same spot in both scenes. Index 1 gives x = 8 + 112 * 0.755 = 92.5. Results
    // lie between 8 and 120, clear of the edges of the ground at 0 and 128.
    const auto x = static_cast<float>(8 + 112 * std::fmod(index * 0.7548776662, 1.0));
    const auto z = static_cast<float>(8 + 112 * std::fmod(index * 0.5698402910, 1.0));
    return {x, HeightAt(x, z) + 1.1f, z};
}

// The heading turns by 0.04 radians a step, so at speed 4 a body runs a circle of radius 2 in
// about 157 steps. The body's number shifts its phase. Callers pass the present vertical speed as
// the fall, or gravity would be undone in each step.
Vector3 RunningVelocity(int32_t body, int32_t step, float fall) {
    const float angle = body + step * Step * 2;
    return {4 * std::sin(angle), fall, 4 * std::cos(angle)};
}

size_t bulletAllocations = 0;

size_t AllAllocations() {
    // Bullet's memory comes from malloc through this hook, past operator new, and so needs a count
    // of its own. The sum is never reset; only the difference between two calls has a meaning.
    btAlignedAllocSetCustom([](size_t size) { return ++bulletAllocations, std::malloc(size); }, std::free);
    return AllocationCount() + bulletAllocations;
}

/// Times the step once everything has landed.
void Measure(benchmark::State& state, FunctionRef<void(int32_t step)> run) {
    // The timed loop goes on from step 300 instead of starting over, so the bodies keep turning
    // smoothly.
    int32_t step = 0;
    while (step < 300) run(step++);
    // Taken after the warm-up, so that buffers which grow once at the start do not count.
    const size_t before = AllAllocations();
    for (auto _ : state) run(step++);
    state.counters["allocations"] = benchmark::Counter(AllAllocations() - before, benchmark::Counter::kAvgIterations);
}

// The scene made of platform components. The engine is the first member, so it stands before the
// constructor's body creates objects and goes after the other members.
class PlatformScene {
public:
    Engine Run{{.AssetFolders = {Engine::FolderBesideProgram("assets")}}};
    std::vector<Rigidbody*> Bodies;

    explicit PlatformScene(int32_t posts) {
        // 129 samples a side, one unit apart, span 128 units.
        _data.Heights = Heightfield({Side - 1, Side - 1}, Side, Heights());
        SceneObject& ground = SceneObject::Create("Ground");
        ground.AddComponent<Terrain>().Data = _data;
        ground.AddComponent<TerrainCollider>();
        // Posts, triggers and bodies draw their spots from one running number in this order. The
        // bare scene adds its objects in the same order; changing one means changing the other.
        for (int32_t i = 0; i < posts; ++i) Add<BoxCollider>().SetSize(PostSize);
        for (int32_t i = 0; i < TriggerCount; ++i) {
            SphereCollider& trigger = Add<SphereCollider>();
            trigger.SetRadius(TriggerRadius);
            trigger.SetTrigger(true);
        }
        for (int32_t i = 0; i < BodyCount; ++i) {
            // Odd numbers are balls, even ones capsules. Only the capsules have their rotation
            // frozen, which keeps them upright.
            SceneObject& object = i % 2 ? Add<SphereCollider>().Host() : Add<CapsuleCollider>().Host();
            Bodies.emplace_back(&object.AddComponent<Rigidbody>())->FreezeRotation = i % 2 == 0;
        }
    }

private:
    template <class T>
    T& Add() {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(Spot(_placed++));
        return object.AddComponent<T>();
    }

    TerrainData _data;
    int32_t _placed = 0;
};

/// The argument is how many bodies go back to a pool, and come out again, in each step.
void PhysicsStep(benchmark::State& state) {
    PlatformScene scene(PostCount);
    Measure(state, [&](int32_t step) {
        for (int32_t i = 0; i < BodyCount; ++i)
            scene.Bodies[i]->SetVelocity(RunningVelocity(i, step, scene.Bodies[i]->Velocity().y));
        for (int32_t i = 0; i < state.range(0); ++i) {
            // The window of bodies moves on with the step: with an argument of 5, step 300 takes
            // bodies 0 to 4 and step 301 takes 5 to 9, so each body has its turn every 60 steps.
            SceneObject& object = scene.Bodies[(step * state.range(0) + i) % BodyCount]->Host();
            object.SetActive(false);
            object.SetActive(true);
        }
        scene.Run.RunFrame(Step);
    });
}
// The fixed count makes this and the bare version average over the same steps, 300 to 1299.
BENCHMARK(PhysicsStep)->Arg(0)->Arg(5)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void PhysicsStepOnBareBullet(benchmark::State& state) {
    // Bullet's height shape keeps a pointer to the samples and does not copy them, so they must
    // outlive it.
    const std::vector<float> heights = Heights();
    btHeightfieldTerrainShape ground(Side, Side, heights.data(), -1.0f, 1.0f, 1, true);
    // Bullet takes half extents, hence the division.
    btBoxShape post(ToBullet(PostSize / 2.0f));
    btSphereShape trigger(TriggerRadius), ball(0.5f);
    btCapsuleShape capsule(0.5f, 1);
    // A deque that grows at its end leaves its elements where they are, so the addresses given to
    // the world stay valid; a growing vector would move them. The world is declared later and
    // therefore goes before the objects it points to.
    std::deque<btCollisionObject> scenery;
    std::deque<btRigidBody> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(ToBullet({0, -9.81f, 0}));
    // Bullet would otherwise work out the bounds of every object in each step. Now it does so for
    // active ones only, which is why the scenery is marked as sleeping below.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 6;

    const auto addScenery = [&](btCollisionShape& shape, Vector3 position, int flags) {
        btCollisionObject& object = scenery.emplace_back();
        object.setCollisionShape(&shape);
        object.setWorldTransform(ToBullet(position, {}));
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | flags);
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object);
    };
    int32_t placed = 0;
    // Bullet centres the height shape on its origin, so moving it by 64 makes the samples run from
    // 0 to 128, as Spot expects.
    addScenery(ground, {Side / 2, 0, Side / 2}, 0);
    for (int32_t i = 0; i < PostCount; ++i) addScenery(post, Spot(placed++), 0);
    for (int32_t i = 0; i < TriggerCount; ++i)
        addScenery(trigger, Spot(placed++), btCollisionObject::CF_NO_CONTACT_RESPONSE);
    for (int32_t i = 0; i < BodyCount; ++i) {
        // The ball's inertia is that of a solid sphere, 0.4 * 1 * 0.5 * 0.5 = 0.1. The capsule's
        // is left at zero, which Bullet takes as infinite, so contacts cannot tip it: the
        // counterpart of FreezeRotation.
        btRigidBody& body = i % 2 ? bodies.emplace_back(1, nullptr, &ball, btVector3(0.1f, 0.1f, 0.1f))
                                  : bodies.emplace_back(1, nullptr, &capsule);
        body.setCenterOfMassTransform(ToBullet(Spot(placed++), {}));
        // A body that fell asleep would drop out of the work and flatter the result.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }

    Measure(state, [&](int32_t step) {
        for (int32_t i = 0; i < BodyCount; ++i)
            bodies[i].setLinearVelocity(ToBullet(RunningVelocity(i, step, bodies[i].getLinearVelocity().y())));
        // With 0 substeps Bullet takes a single step of just this length, with no splitting and no
        // interpolation.
        world.stepSimulation(Step, 0);
    });
}
BENCHMARK(PhysicsStepOnBareBullet)->Iterations(1000)->Unit(benchmark::kMicrosecond);

/// The argument is the radius in tenths of a unit.
void SlantingCastOverTerrain(benchmark::State& state) {
    const PlatformScene scene(PostCount);
    Measure(state, [&](int32_t step) {
        // Each step casts from another spot, 15.1 units above the ground there. The argument 4
        // means a radius of 0.4, and 0 a cast without thickness.
        benchmark::DoNotOptimize(
            Physics::SphereCast(Spot(step) + Vector3(0, 14, 0), state.range(0) / 10.0f, {0.4f, -0.7f, 0.4f}));
    });
}
BENCHMARK(SlantingCastOverTerrain)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void BakeNavigationGraph(benchmark::State& state) {
    const PlatformScene scene(300);
    for (auto _ : state) {
        // A new graph for each round, destroyed in the same round, so that graphs do not pile up
        // in the scene.
        NavigationGraph& graph = SceneObject::Create("Graph").AddComponent<NavigationGraph>();
        benchmark::DoNotOptimize(graph.NearestNode({}));
        DestroyNow(graph.Host());
    }
}
BENCHMARK(BakeNavigationGraph)->Unit(benchmark::kMillisecond);

void FindPathAcrossLevel(benchmark::State& state) {
    const PlatformScene scene(300);
    NavigationGraph& graph = SceneObject::Create("Graph").AddComponent<NavigationGraph>();
    std::vector<Vector3> corners;
    // The factor 7 sets the goal apart from the start: step 300 goes from spot 300 to spot 2103.
    // The corners vector is shared by all steps and can keep its memory.
    Measure(state, [&](int32_t step) { graph.FindPath(Spot(step), Spot(step * 7 + 3), corners); });
}
BENCHMARK(FindPathAcrossLevel)->Unit(benchmark::kMicrosecond);

}
}
