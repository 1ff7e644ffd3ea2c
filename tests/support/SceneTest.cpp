/*
 * Runs the engine for one test in a throwaway data folder, on a clock that moves by FrameTime a
 * frame. The constructor prepares the folder, the log sink and the types before it starts the
 * engine, so that the start itself is already covered. Warnings and errors collect in a list,
 * which the destructor expects to be empty.
 */
#include "support/SceneTest.h"

#include <cstdlib>
#include <filesystem>

#include "app/GameTypes.h"
#include "platform/content/ContentFiles.h"
#include "platform/scene/SceneLoader.h"

namespace Corvantis {

SceneTest::SceneTest() : DataHome(std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX") {
    // Replaces the X's in DataHome itself, so the string then names the new folder.
    if (!mkdtemp(DataHome.data())) throw std::runtime_error("Cannot make a temporary folder");
    setenv("XDG_DATA_HOME", DataHome.c_str(), 1);
    Log::SetSink([this](Log::Severity severity, std::string_view message, const Object* context) {
        LogLines.emplace_back(message);
        // Keeps a handle and not the pointer, as the object may be gone when a test looks.
        LogContexts.push_back(context ? context->Identity() : Handle());
        if (severity != Log::Severity::Info) _problems.emplace_back(message);
    });
    RegisterGameTypes();
    Restart();
}

SceneTest::~SceneTest() {
    // The engine goes first, while the sink still listens, so that problems during shutdown count
    // too. The sink holds this fixture and must go before it does.
    _engine.reset();
    Log::SetSink({});
    std::filesystem::remove_all(DataHome);
    EXPECT_THAT(_problems, testing::IsEmpty());
}

void SceneTest::Restart(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "quorvel");
    // Ends the old engine before the new one is built; the assignment alone would have both alive
    // for a while.
    _engine.reset();
    _engine = std::make_unique<Engine>(EngineOptions{
        .AssetFolders = {Engine::FolderBesideProgram("assets"), Engine::FolderBesideProgram("test-assets")},
        .Arguments = std::move(arguments),
        .IsRepeatable = true});
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine->RunFrame(FrameTime);
}

void SceneTest::RunSeconds(float realSeconds) {
    // Rounds to whole frames: 0.2 seconds are 12 frames of 1/60.
    RunFrames(static_cast<int>(std::lround(realSeconds / FrameTime)));
}

bool SceneTest::RunUntil(FunctionRef<bool()> condition, float realSeconds) {
    // Tests the condition before the first frame, so one that already holds runs none.
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited >= realSeconds) return false;
        RunFrames();
    }
    return true;
}

void SceneTest::AddFile(std::string path, std::string text) {
    Service<ContentFiles>().Add(std::move(path), std::move(text));
}

void SceneTest::LoadScene(std::string_view objects) {
    AddFile("Scenes/Test.json", Format("{{\"Children\": [{0}]}}", objects));
    Service<SceneLoader>().LoadNow("Test");
}

SceneObject& SceneTest::At(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path);
    if (!object) throw std::invalid_argument(Format("There is no object '{0}'", path));
    return *object;
}

std::vector<std::string> SceneTest::TakeProblems() {
    return std::exchange(_problems, {});
}

}
