/*
 * Drives one run of the game through services, as the engine object itself has no fields. The
 * constructor makes the services and applies the settings, RunFrame moves the clocks and then
 * alternates the attached stage work with the components' phases, and the destructor takes
 * everything down in the reverse sense, scene before assets before services. Work reaches a stage
 * through Attach and is called by Run.
 */
#include "platform/scene/Engine.h"

#include <deque>
#include <filesystem>

#include "platform/content/internal/AssetCache.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/internal/SceneGraph.h"
#include "platform/scene/internal/Scheduler.h"

namespace Corvantis {
namespace {

// FrameEnd must stay the last stage, since its number sizes the array.
struct Stages {
    /// Deques, since a service may be made, and attach itself, during another's work.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Stage::FrameEnd) + 1> Work;
};

void Run(Stage stage) {
    const auto& work = Service<Stages>().Work[static_cast<size_t>(stage)];
    // Work attached to this stage while it runs is called in the same pass. Growing a deque at its
    // end does not move the function being called.
    for (size_t index = 0; index < work.size(); ++index) Guarded(nullptr, work[index]);
}

struct EngineSettings {
    std::vector<std::string> Layers = LayerTable().Names;
    float PhysicsStep = Clock().PhysicsStep;
    float MaxFrameTime = Clock().MaxFrameTime;
    int TargetFrameRate = Application().TargetFrameRate;

    static void Describe(TypeBuilder<EngineSettings>& type) {
        type.Field("Layers", &EngineSettings::Layers)
            .Field("PhysicsStep", &EngineSettings::PhysicsStep)
            .Field("MaxFrameTime", &EngineSettings::MaxFrameTime)
            .Field("TargetFrameRate", &EngineSettings::TargetFrameRate);
    }
};

// The layer count and the frame time are checked before anything is set. A mask has 32 bits, so a
// layer 32 would share its bit with layer 0; a MaxFrameTime of 0 would stop the game clock.
void ApplySettings(const AssetFile& file) {
    const DataNode source = DataNode::Parse(file.Read(), file.Path);
    EngineSettings settings;
    ReadValue(settings, source, {});
    if (settings.Layers.size() > LayerCount) source["Layers"].Fail("there can be 32 at most");
    if (settings.MaxFrameTime <= 0) source["MaxFrameTime"].Fail("must be above 0");
    LoadFor(source, [&] { Time::SetPhysicsStep(settings.PhysicsStep); });

    Service<LayerTable>().Names = settings.Layers;
    Service<Clock>().MaxFrameTime = settings.MaxFrameTime;
    Service<Application>().TargetFrameRate = settings.TargetFrameRate;
}

// Takes the list of Refs first, so that a call may destroy other components, which are then
// skipped. Disabled components on active objects are called too.
void Announce(FunctionRef<void(Component&)> call) {
    for (const Ref<Component> component : FindComponents<Component>()) {
        if (component) Guarded(component.Get(), [&] { call(*component); });
    }
}

void AdvanceClocks(Clock& clock, double realSeconds) {
    // Only game time is capped and scaled: after a hang of 2 s, with a cap of 0.1 and a scale of
    // 0.5, Game gains 0.05 and Real gains 2.
    const double gameSeconds = std::min<double>(realSeconds, clock.MaxFrameTime) * clock.Scale;
    clock.Real += realSeconds;
    clock.Game += gameSeconds;
    clock.RealDelta = static_cast<float>(realSeconds);
    clock.GameDelta = static_cast<float>(gameSeconds);
    ++clock.Frame;
}

}

Engine::Engine(EngineOptions options) {
    if (ExistingService<Stages>()) throw std::logic_error("There is an engine already");
    // The destructor does not run for a constructor that throws, so the services made so far are
    // destroyed here.
    try {
        // Made first, so that they outlast every other service.
        Service<Stages>();
        Service<Clock>();
        Service<SceneGraph>();
        Service<Scheduler>();

        Service<Application>().Arguments = std::move(options.Arguments);
        Service<Application>().IsRepeatable = options.IsRepeatable;
        Random::SetSeed(options.Seed);
        for (std::string& folder : options.AssetFolders) Service<ContentFiles>().AddFolder(std::move(folder));
        if (const AssetFile file(Service<ContentFiles>(), "Engine", ".json"); file.Exists()) ApplySettings(file);
    } catch (...) {
        Detail::DestroyServices();
        throw;
    }
}

Engine::~Engine() {
    // The quit is announced while everything still exists. Destroying the scene calls OnDisable
    // and OnDestroy, which may still use assets and services, so those go afterwards.
    Announce([](Component& component) { component.OnApplicationQuit(); });
    Service<SceneLoader>().Cancel();
    Service<SceneGraph>().DestroyEverything();
    Service<AssetCache>().Clear();
    Detail::DestroyServices();
}

void Engine::RunFrame(double realSeconds) {
    Clock& clock = Service<Clock>();
    SceneGraph& graph = Service<SceneGraph>();
    Scheduler& scheduler = Service<Scheduler>();

    AdvanceClocks(clock, realSeconds);
    scheduler.BeginFrame();
    Service<SceneLoader>().Advance();
    Run(Stage::Input);

    // Physics catches up in whole steps, and the rest carries over: with a step of 0.02, Physics
    // at 0.10 and Game at 0.15, it steps to 0.12 and 0.14. The small tolerance keeps rounding from
    // putting off a step that is due.
    while (clock.Physics + clock.PhysicsStep <= clock.Game + 1e-6) {
        clock.Physics += clock.PhysicsStep;
        clock.InPhysicsStep = true;
        Run(Stage::BeforePhysicsUpdate);
        graph.Index().RunPhase(Hook::PhysicsUpdate, &Component::PhysicsUpdate);
        Run(Stage::Physics);
        scheduler.ResumeAfterPhysicsStep();
        clock.InPhysicsStep = false;
    }
    Run(Stage::Interpolation);
    Run(Stage::InterfaceEvents);

    graph.Index().RunPhase(Hook::Update, &Component::Update);
    scheduler.ResumeTimed();
    Run(Stage::Tweens);
    Run(Stage::Animation);
    graph.Index().RunPhase(Hook::LateUpdate, &Component::LateUpdate);

    for (const Stage stage : {Stage::Particles, Stage::Layout, Stage::Sound, Stage::Render}) Run(stage);
    scheduler.ResumeAtEndOfFrame();
    // After rendering and the end-of-frame routines, so an object given to Destroy without a delay
    // still takes part in the rest of its last frame.
    graph.CollectDestroyed();
    Run(Stage::FrameEnd);
}

void Engine::Attach(Stage stage, std::function<void()> work) {
    Service<Stages>().Work[static_cast<size_t>(stage)].push_back(std::move(work));
}

void Engine::AnnounceFocus(bool hasFocus) {
    Announce([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Engine::AnnouncePause(bool isPaused) {
    Announce([&](Component& component) { component.OnApplicationPause(isPaused); });
}

std::string Engine::FolderBesideProgram(std::string_view name) {
    // The link leads to the running program whatever the working directory is: for
    // /games/demo/bin/play, the two parents give /games/demo, to which the name is added.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}
