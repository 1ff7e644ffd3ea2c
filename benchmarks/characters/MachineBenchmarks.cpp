/*
 * Times one frame of the game with a given number of walking scuttlers in it. The scene is put
 * together as JSON text, filed among the content files under a scene name and loaded from there
 * like any other. Then 300 untimed frames let the round begin before the timed frames run. A
 * counter tells how many pathers can move at the end, which shows whether the crowd was really
 * walking.
 */
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "characters/ai/AiPather.h"
#include "characters/quorvel/QuorvelManager.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "interaction/damage/Damageable.h"
#include "platform/content/ContentFiles.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"

namespace Corvantis {
namespace {

/// Scuttlers that walk back and forth on the island of the tests, round Wai and within sight of her, so that none
/// hibernates. They bite her without harm, or the round would soon end. The argument is how many.
void FrameWithMachines(benchmark::State& state) {
    RegisterGameTypes();
    Engine engine({.AssetFolders = {Engine::FolderBesideProgram("assets"), Engine::FolderBesideProgram("test-assets")},
                   .IsRepeatable = true});
    std::string objects;
    for (int64_t i = 0; i < state.range(); ++i) {
        // Steps of 2.4 radians scatter the scuttlers round (0, -20) on five rings, of radius 4 to
        // 12. Number 7 gets the angle 16.8 and the radius 4 + 2 * 2 = 8.
        const float angle = static_cast<float>(i) * 2.4f, radius = 4 + static_cast<float>(i % 5) * 2;
        const Vector3 at(std::sin(angle) * radius, 0.4f, -20 + std::cos(angle) * radius);
        // The text begins with a comma because it follows the "Post" child in the list; with no
        // scuttlers it stays empty and the JSON is still valid. PostB lies 6 units from PostA, at
        // right angles to the ring's radius.
        objects += Format(R"(, {{ "Name": "PostA{0}", "Position": [{1}, 0.4, {2}] }},
                             {{ "Name": "PostB{0}", "Position": [{3}, 0.4, {4}] }},
                             {{ "Name": "Scuttler{0}", "Template": "Machines/Scuttler", "Position": [{1}, 0.4, {2}],
                                "Components": [{{ "Type": "BehaviourTree",
                                                  "Variables": {{ "Waypoints": ["/PostA{0}", "/PostB{0}"] }} }}] }})",
                          i, at.x, at.z, at.x + 6 * std::cos(angle), at.z - 6 * std::sin(angle));
    }
    Service<ContentFiles>().Add(
        "Scenes/MachineYard.json",
        Format(R"({{ "Template": "Tests/MachineYard", "Children": [{{ "Name": "Post" }}{0}] }})", objects));
    Service<SceneLoader>().LoadNow("MachineYard");
    for (int frame = 0; frame < 300; ++frame) {
        engine.RunFrame(1.0 / 60);
        // Tried again in each frame, as there may be no manager or nobody selected in the first
        // ones.
        if (const auto manager = Creatures::QuorvelManager::Instance(); manager && manager->Selected())
            manager->Selected()->Damageable->SetDamageScale(0);
    }
    if (!Gameplay::GameplayRound::Player()) state.SkipWithError("The round has not started");

    for ([[maybe_unused]] auto round : state) engine.RunFrame(1.0 / 60);
    int64_t moving = 0;
    for (const auto& pather : FindComponents<Ai::AiPather>()) moving += pather->CanMove() ? 1 : 0;
    state.counters["following"] = static_cast<double>(moving);
}
BENCHMARK(FrameWithMachines)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(3);

}
}
