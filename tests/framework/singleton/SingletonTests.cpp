/*
 * Follows the singleton kinds through lookup, scene changes and shutdown, then uses two managers
 * built on them, the coroutine runner and the frame rate meter. The kinds differ in whether asking
 * creates an instance and whether it survives a scene load, and a restart stands for the end of
 * one run and the start of the next.
 */
#include "framework/singleton/CoroutineRunner.h"
#include "framework/singleton/ScriptableSingleton.h"
#include "framework/timing/Framerate.h"
#include "framework/timing/WaitForTask.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Local : public Singleton::Singleton<Local> {};
class Lasting : public Singleton::PersistentSingleton<Lasting> {};
class Passing : public Singleton::AutoSingleton<Passing> {};

class Tuning : public Singleton::ScriptableSingleton<Tuning> {
public:
    int Creations = 0;

private:
    void OnCreate() override { ++Creations; }
};

/// Asks for the managers once they are gone.
class Straggler : public Component {
    // Destroying both here means that OnDestroy asks when no instance is left, but after quitting
    // has begun.
    void OnApplicationQuit() override {
        DestroyNow(Local::Instance());
        DestroyNow(Lasting::Instance());
    }
    // The second lookup runs only if the first gave null, so the two messages expected by the test
    // also show that both were asked.
    void OnDestroy() override { EXPECT_FALSE(Local::Instance() || Lasting::Instance()); }
};

using SingletonTest = SceneTest;

TEST_F(SingletonTest, EachKindIsFoundCreatedAndKeptByItsOwnRule) {
    EXPECT_FALSE(Local::Instance());
    Make<Local>();
    // HasInstance does not search the scene; it turns true only after Instance has found the
    // object.
    EXPECT_FALSE(Local::HasInstance());
    EXPECT_TRUE(Local::Instance() && Local::HasInstance());

    EXPECT_FALSE(Lasting::HasInstance());
    const Ref<Lasting> lasting = Lasting::Instance();
    EXPECT_EQ(Passing::Instance()->Host().Name(), "Passing");
    LoadScene("");
    EXPECT_FALSE(Local::HasInstance() || Passing::HasInstance());
    EXPECT_EQ(Lasting::Instance(), lasting);

    // The newcomer is reported and does not take the place of the first instance.
    Make<Lasting>();
    EXPECT_THAT(TakeProblems(),
                ElementsAre("Persistent singleton already exists! Don't include in scene.Lasting (Lasting)"));
    EXPECT_EQ(Lasting::Instance(), lasting);
}

TEST_F(SingletonTest, NothingIsCreatedDuringShutdown) {
    Make<Local>();
    Local::Instance();
    Lasting::Instance();
    Make<Straggler>();
    Restart();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Attempt to use a Singleton of type 'Corvantis."),
                                            HasSubstr("Attempt to instantiate a PersistentSingleton")));
}

TEST_F(SingletonTest, AMissingSettingsAssetGivesOneDefault) {
    Tuning::Instance();
    // The second request reuses the default made by the first, so OnCreate has run once and a
    // single problem is reported.
    EXPECT_EQ(Tuning::Instance()->Creations, 1);
    EXPECT_THAT(TakeProblems(), ElementsAre("No instance of Tuning found, using default values"));

    Restart();
    AddFile("Tuning.json", "{}");
    // An instance read from an asset does not go through OnCreate.
    EXPECT_EQ(Tuning::Instance()->Creations, 0);
}

// The promise is taken by value and shares its state with the caller's; count is a reference and
// must outlive the routine.
Routine CountWhenDone(Promise<int> task, std::optional<float> timeout, int& count) {
    co_await WaitForTask(task, timeout);
    ++count;
}

TEST_F(SingletonTest, TheRunnersRoutinesOutliveScenesAndWaitForTasks) {
    const Promise<int> task;
    int count = 0;
    for (const std::optional<float> timeout : {std::optional(0.0f), {1.0f}, {}}) {
        CoroutineUtil::Start(CountWhenDone(task, timeout, count));
    }
    // The zero timeout ends its wait within Start. The 1 s timeout ends during the 5 s below, and
    // the routine without one waits for Resolve.
    EXPECT_EQ(count, 1);
    LoadScene("");
    RunSeconds(5);
    EXPECT_EQ(count, 2);
    task.Resolve(0);
    RunFrames();
    EXPECT_EQ(count, 3);
}

TEST_F(SingletonTest, TheFrameRateIsMeasuredInRealTime) {
    const auto meter = Framerate::FramerateManager::Instance();
    FrameTime = 1.0 / 25;
    Time::SetScale(0);
    RunSeconds(0.2f);
    // The meter still reports 60 after 0.2 s, as its first measurement is not finished; by 0.4 s
    // it gives the real 25, even with time scaled to zero.
    EXPECT_EQ(meter->Framerate(), 60);
    RunSeconds(0.2f);
    EXPECT_NEAR(meter->Framerate(), 25, 0.01f);
}

}
}
