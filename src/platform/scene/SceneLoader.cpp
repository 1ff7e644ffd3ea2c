/*
 * Replaces the active scene with one built from a blueprint, at once or in stages. A background
 * load reads on another thread; later Advance calls build the objects on the calling thread and,
 * once activation is allowed, pass them to the scene graph. A new load cancels the pending one.
 */
#include "platform/scene/SceneLoader.h"

#include <future>

#include "platform/content/internal/Blueprint.h"
#include "platform/content/internal/TreeBuilder.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/Stopwatch.h"
#include "platform/scene/internal/SceneGraph.h"

namespace Corvantis {

// Container stays null until the scene is built, which is how Advance tells its two stages apart.
struct SceneLoader::Job {
    std::shared_ptr<SceneLoad> Status;
    std::future<Blueprint> Reading;
    std::unique_ptr<SceneObject> Container;
};

namespace {

Blueprint ReadScene(const ContentFiles& files, const std::string& name) {
    return Blueprint(files, "Scenes/" + name);
}

std::unique_ptr<SceneObject> BuildScene(const Blueprint& blueprint) {
    std::unique_ptr<SceneObject> container = SceneGraph::MakeContainer();
    BuildSceneContents(blueprint, *container);
    return container;
}

}

SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(std::string name) {
    Cancel();
    _busySeconds = 0;
    _job = std::make_unique<Job>(
        Job{.Status = std::make_shared<SceneLoad>(SceneLoad{.Name = name}),
            .Reading = std::async(std::launch::async, ReadScene, std::cref(Service<ContentFiles>()), name)});
    return _job->Status;
}

void SceneLoader::LoadNow(std::string name) {
    // Built before Cancel, so a failure here leaves a pending background load running, too.
    Job job{.Status = std::make_shared<SceneLoad>(SceneLoad{.Name = name}),
            .Container = BuildScene(ReadScene(Service<ContentFiles>(), name))};
    Cancel();
    Finish(job);
}

void SceneLoader::Advance() {
    if (!_job) return;
    const Stopwatch stopwatch;
    const Finally count([&] { _busySeconds += stopwatch.Seconds(); });
    SceneLoad& status = *_job->Status;
    if (_job->Container) {
        // `_job` is emptied first, so an Activated handler can start another load without
        // cancelling this one.
        if (status.AllowActivation) Finish(*std::exchange(_job, nullptr));
        return;
    }

    const bool isRead = _job->Reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // A repeatable run goes on and blocks in get(), so thread timing doesn't decide which frame
    // builds the scene.
    if (!isRead && !Service<Application>().IsRepeatable) return;
    try {
        _job->Container = BuildScene(_job->Reading.get());
        status.Progress = SceneLoad::Ready;
    } catch (const std::exception& error) {
        status.Error = error.what();
        _job.reset();
    }
}

void SceneLoader::Cancel() {
    // Destroying the job can block: a future from std::async waits for its task to end.
    if (_job) std::exchange(_job, nullptr)->Status->Error = "The load was cancelled";
}

void SceneLoader::Finish(Job& job) {
    SceneGraph& graph = Service<SceneGraph>();
    graph.UnloadScene();
    _activeName = job.Status->Name;
    graph.ActivateScene(std::move(job.Container));
    job.Status->Progress = 1;
    Guarded(nullptr, [&] { Activated.Raise(); });
}

}
