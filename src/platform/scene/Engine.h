#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Corvantis {

/// Where the platform's services work within a frame, in order. The components' own phases are noted between them.
enum class Stage {
    Input,
    // For each physics step that is due:
    BeforePhysicsUpdate,
    //     Component::PhysicsUpdate
    Physics,
    //     routines that wait for the step
    Interpolation,
    InterfaceEvents,
    // Component::Update
    // routines and delayed calls
    Tweens,
    Animation,
    // Component::LateUpdate
    Particles,
    Layout,
    Sound,
    Render,
    // routines that wait for the end of the frame
    // destruction
    FrameEnd,
};

struct EngineOptions {
    std::vector<std::string> AssetFolders;  ///< A later one hides the files of earlier ones.
    std::vector<std::string> Arguments;     ///< The program's name first.
    int32_t Seed = 0;
    bool IsRepeatable = false;  ///< See Application.
};

/// One run of the game: it owns the scene and every service, and there is one at a time. It knows no real clock, so
/// whoever owns it decides how fast time passes.
class Engine {
public:
    /// Reads "Engine.json" where there is one. Throws a ContentError.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    /// Announces the quit, and then destroys the scene, the assets and the services.
    ~Engine();

    void RunFrame(double realSeconds);

    /// For a service's constructor. Within a stage the work runs in the order of attaching; exceptions are logged.
    static void Attach(Stage stage, std::function<void()> work);

    static void AnnounceFocus(bool hasFocus);
    static void AnnouncePause(bool isPaused);

    /// A folder beside the one that holds the running program, such as "assets".
    static std::string FolderBesideProgram(std::string_view name);
};

}
