#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace Corvantis {

/// A fresh run of the game with an empty scene, the game's and the tests' assets, an empty preference store and a
/// simulated clock. A warning or error in the log fails the test unless the test takes it with TakeProblems.
class SceneTest : public testing::Test, public Object {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Quits and starts another run, which finds the same preference store.
    void Restart(std::vector<std::string> arguments = {});

    void RunFrames(int count = 1);
    void RunSeconds(float realSeconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> condition, float realSeconds = 10);

    /// A content file that exists for this run only.
    static void AddFile(std::string path, std::string text);
    /// Replaces the scene by these objects, written as the items of a scene's "Children".
    static void LoadScene(std::string_view objects);
    /// Throws when there is no such object.
    static SceneObject& At(std::string_view path);
    template <class T>
    static T& At(std::string_view path) {
        return *At(path).GetComponent<T>();
    }

    /// A component on a new object.
    template <class T>
    static T& Make(FunctionRef<void(T&)> setUp = [](T&) {}) {
        return SceneObject::Create(TypeOf<T>().Name).template AddComponent<T>(setUp);
    }

    /// The warnings and errors logged since the last call.
    std::vector<std::string> TakeProblems();

    double FrameTime = 1.0 / 60;
    std::vector<std::string> LogLines;  ///< Of every severity.
    std::vector<Handle> LogContexts;    ///< Of the lines, in step with them; empty for a line without one.
    std::string DataHome;               ///< A temporary folder, which XDG_DATA_HOME names.

private:
    std::vector<std::string> _problems;
    std::unique_ptr<Engine> _engine;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + fmt::format("{}", expected)) {
    *result_listener << "which is " << fmt::format("{}", arg);
    return Distance(arg, expected) <= tolerance;
}

template <int N>
auto IsNear(VectorOf<N> expected) {
    return IsNear(expected, 1e-4f);
}

}
