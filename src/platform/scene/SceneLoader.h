#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace Corvantis {

/// How the loading of a scene is getting on.
struct SceneLoad {
    static constexpr float Ready = 0.9f;

    std::string Name;
    float Progress = 0;                ///< Ready once the scene only waits for activation; 1 once it is active.
    bool AllowActivation = true;       ///< Clear it to keep the old scene for now.
    std::optional<std::string> Error;  ///< Why it failed. The old scene then stays as it is.

    bool IsDone() const { return Progress == 1 || Error; }
};

/// Replaces the scene by the one in "Scenes/<name>.json": `Service<SceneLoader>()`.
class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();

    /// Raised once the new scene's components have woken and been enabled.
    Event<> Activated;

    /// Empty before the first load.
    const std::string& ActiveSceneName() const { return _activeName; }

    /// Reads the files on another thread, and changes scenes at the start of a later frame. A load that was under way
    /// fails.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
    /// For start-up and tools, between frames. Throws a ContentError, and then leaves the old scene as it is.
    void LoadNow(std::string name);

    /// For tools: how long the latest background load has kept the main thread busy, by the machine's own clock.
    double BusySeconds() const { return _busySeconds; }

    /// For the Engine.
    void Advance();
    void Cancel();

private:
    struct Job;

    void Finish(Job& job);

    std::string _activeName;
    std::unique_ptr<Job> _job;
    double _busySeconds = 0;
};

}
