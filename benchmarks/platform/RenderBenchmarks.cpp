/*
 * Times whole frames with rendering, at each graphics quality and once with the screen's drawing
 * turned off. A benchmark builds a Stagehand, which sets up window, engine, camera and lawn, then
 * scatters its own objects and calls Measure. That call warms up, clears the render statistics and
 * reports time, allocations, draw calls and triangles per frame.
 */
#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "app/Launch.h"
#include "platform/content/Templates.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/window/Window.h"
#include "support/Allocations.h"

namespace Corvantis {
namespace {

/// A 1280x720 screen and a camera that looks down on a lawn of 60 by 60 units.
class Stagehand {
public:
    explicit Stagehand(benchmark::State& state) : _state(state) {
        RegisterGameTypes();
        _window.Connect();
        const auto quality = static_cast<int32_t>(state.range(0));
        // An argument of -1 turns drawing off but takes the settings of index 2, so comparing the
        // two runs shows what the drawing itself costs.
        Graphics::SetDrawsScreen(quality >= 0);
        Service<GraphicsQuality>().SetIndex(quality >= 0 ? quality : 2);
        // Gives 200 for the arguments -1 to 2 and 300 for 3.
        Service<GraphicsQuality>().MaxShaderLod = std::max(quality, 2) * 100;

        SceneObject::Create("Camera").AddComponent<Camera>().Host().SetPose({0, 52, -44}, FromEuler(50, 0, 0));
        auto& lawn = SceneObject::Create("Lawn").AddComponent<MeshRenderer>();
        lawn.Mesh = Graphics::Quad();
        lawn.Materials = {Assets::Load<Material>("Materials/Scenery")};
        lawn.Host().SetEulerAngles({90, 0, 0});
        lawn.Host().SetLocalScale(Vector3(400));
    }

    static Vector3 Anywhere() { return {Random::Range(-30.0f, 30.0f), 0, Random::Range(-30.0f, 30.0f)}; }

    void Measure() {
        for (int32_t frame = 0; frame < 65; ++frame) RunFrame();
        // Cleared after the warm-up, because the totals are divided by the number of timed frames
        // alone.
        Service<RenderStats>() = {};
        const size_t allocations = AllocationCount();
        for (auto _ : _state) RunFrame();

        const auto perFrame = [](double total) {
            return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
        };
        // Worked out before the first counter is stored, since the map of counters allocates too.
        const auto allocated = perFrame(AllocationCount() - allocations);
        _state.counters["allocations"] = allocated;
        _state.counters["draw_calls"] = perFrame(Service<RenderStats>().DrawCalls);
        _state.counters["triangles"] = perFrame(Service<RenderStats>().Triangles);
    }

private:
    void RunFrame() {
        _engine.RunFrame(1.0 / 60);
        Graphics::Finish();
    }

    benchmark::State& _state;
    // Declared before the engine, so the window is there when the engine is made and is still
    // there when it goes.
    Window _window{{.Offscreen = true}};
    Engine _engine{GameEngineOptions({})};
};

void TwoThousandPropsOfFiveKindsAndAHud(benchmark::State& state) {
    Stagehand stage(state);
    const char* kinds[] = {"Models/Rocks/Rock", "Models/Plants/Grass", "Models/Rocks/Starfish", "Models/Rocks/Pebbles",
                           "Models/Plants/Stump"};
    for (int32_t i = 0; i < 2000; ++i) {
        // The five kinds take turns, which makes 400 props of each.
        SceneObject& prop = Instantiate(Templates::Load(kinds[i % 5]), Stagehand::Anywhere(), {});
        // A value of its own for each prop, so that props of one kind still differ in a property.
        prop.GetComponentInChildren<Renderer>()->Properties.SetFloat("_Pollution", Random::Value());
    }
    Service<ContentFiles>().AddFolder(Engine::FolderBesideProgram("test-assets"));
    Instantiate(Templates::Load("Interface/SampleHud"));
    stage.Measure();
}

void TwoThousandParticlesOfFiftySystems(benchmark::State& state) {
    Stagehand stage(state);
    for (int32_t i = 0; i < 50; ++i) {
        auto& system = SceneObject::Create("Smoke").AddComponent<ParticleSystem>();
        system.Host().SetPosition(Stagehand::Anywhere() + Direction::Up);
        // Fifty systems at 40 a second give off 2000 particles a second between them, and the 65
        // warm-up frames last a little over one second.
        system.Emission.RateOverTime = {40};
        system.StartSpeed = {2};
    }
    stage.Measure();
}

/// The argument is the quality index; -1 leaves out the driver.
void AtEachQuality(benchmark::internal::Benchmark* benchmark) {
    // Wall time is used because time spent waiting for the driver would not show up as processor
    // time.
    benchmark->DenseRange(-1, GraphicsQuality::HighestIndex)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(60);
}

BENCHMARK(TwoThousandPropsOfFiveKindsAndAHud)->Apply(AtEachQuality);
BENCHMARK(TwoThousandParticlesOfFiftySystems)->Apply(AtEachQuality);

}
}
