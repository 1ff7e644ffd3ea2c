/*
 * Pins down the order of component callbacks and what scene changes do to it, along with poses,
 * clocks and background loading. Probes report their callbacks to one shared Reaction, which the
 * fixture fills: it writes "Name.Hook " to a trace and then runs the test's own React, if set.
 * React can thus change the scene from inside a callback, while the test compares the trace from
 * TakeCalls with the expected order.
 */
#include "platform/core/Random.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Hears of every callback of every Probe.
using Reaction = std::function<void(Component&, std::string_view hook)>;

class Probe : public Component {
    void Report(std::string_view hook) { Service<Reaction>()(*this, hook); }

    void Awake() override { Report("Awake"); }
    void OnEnable() override { Report("Enable"); }
    void Start() override { Report("Start"); }
    void PhysicsUpdate() override { Report("Physics"); }
    void Update() override { Report("Update"); }
    void LateUpdate() override { Report("Late"); }
    void OnDisable() override { Report("Disable"); }
    void OnDestroy() override { Report("Destroy"); }
    void OnParentChanged() override { Report("Moved"); }
    void OnApplicationQuit() override { Report("Quit"); }
};

class EarlyProbe : public Probe {
public:
    // The lower order puts this type's Start, PhysicsUpdate, Update and LateUpdate before those of
    // Probe. Awake, OnEnable and the callbacks at shutdown still follow the order of the scene.
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.Order(-1); }
};

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() {
        RegisterTypes<Probe, EarlyProbe>();
        Service<Reaction>() = [this](Component& probe, std::string_view hook) {
            _calls += Format("{0}.{1} ", probe.Host().Name(), hook);
            // Runs after the call is written down, so callbacks that React sets off appear later
            // in the trace.
            if (React) React(probe, hook);
        };
    }
    // Restarting sends the last callbacks, and these use _calls and React. It has to happen here,
    // while both members still exist.
    ~LifecycleTest() override { Restart(); }

    void LoadFamily() {
        LoadScene(R"({"Name": "A", "Components": [{"Type": "Probe"}],
                      "Children": [{"Name": "B", "Components": [{"Type": "Probe"}]}]},
                     {"Name": "C", "Components": [{"Type": "EarlyProbe"}]})");
    }
    std::string TakeCalls() { return std::exchange(_calls, {}); }

    Reaction React;

private:
    std::string _calls;
};

TEST_F(LifecycleTest, ASceneWakesAsAWholeRunsInOrderAndIsDisabledBeforeItIsDestroyed) {
    LoadFamily();
    EXPECT_EQ(TakeCalls(), "A.Awake B.Awake C.Awake A.Enable B.Enable C.Enable ");

    // One physics step lasts 0.02 seconds, so this frame holds exactly one.
    FrameTime = 0.02;
    RunFrames();
    EXPECT_EQ(TakeCalls(),
              "C.Start A.Start B.Start C.Physics A.Physics B.Physics C.Update A.Update B.Update C.Late A.Late B.Late ");

    Restart();
    EXPECT_EQ(TakeCalls(), "A.Quit B.Quit C.Quit A.Disable B.Disable C.Disable A.Destroy B.Destroy C.Destroy ");
}

TEST_F(LifecycleTest, AnObjectSwitchedOffBeforeItsTurnWaits) {
    React = [](Component& probe, std::string_view hook) {
        // B is switched off after A wakes but before its own turn, so it gets neither Awake nor
        // OnEnable during the load. Both come later, inside the SetActive call itself, without a
        // frame in between.
        if (hook == "Awake" && probe.Host().Name() == "A") At("A/B").SetActive(false);
    };
    LoadFamily();
    EXPECT_EQ(TakeCalls(), "A.Awake C.Awake A.Enable C.Enable ");
    At("A/B").SetActive(true);
    EXPECT_EQ(TakeCalls(), "B.Awake B.Enable ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenKillsReferences) {
    LoadFamily();
    const Ref<Probe> child = At<Probe>("A/B");
    Destroy(At("A"));
    Destroy(At("C"), 0.5f);
    EXPECT_TRUE(child);

    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Host(), DeadReferenceError);
    // The probe left is C's, whose delay has not run out; a search for Probe finds the derived
    // EarlyProbe too.
    EXPECT_EQ(FindComponents<Probe>().size(), 1u);
    // A dead reference must not equal one to a component made later.
    EXPECT_NE(child, Ref<Probe>(Make<Probe>()));

    RunSeconds(0.5f);
    EXPECT_FALSE(FindObject("C"));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    LoadFamily();
    React = [](Component& probe, std::string_view hook) {
        // Using an empty reference throws. The log names the object's path and the component type,
        // and B still gets its LateUpdate in the same frame.
        if (hook == "Update" && probe.Host().Name() == "B") Ref<SceneObject>()->SetActive(true);
    };
    RunFrames();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("A/B (Probe): A SceneObject is needed")));
    EXPECT_THAT(TakeCalls(), HasSubstr("B.Late"));
}

TEST_F(LifecycleTest, KeptObjectsOutliveTheScene) {
    LoadFamily();
    At("A/B").KeepAcrossScenes();
    LoadScene("");
    EXPECT_FALSE(FindObject("A"));
    // B has left its parent A, which went with the old scene, so its path is now its name alone.
    EXPECT_EQ(FindComponent<Probe>()->Host().Path(), "B");
}

// A random stress test. React checks each hook against a small state machine and then, about half
// the time, changes the scene from within the callback, which sets off further callbacks.
TEST_F(LifecycleTest, CallbacksStayInOrderWhateverTheyDoToTheScene) {
    std::vector<Ref<SceneObject>> objects;
    std::unordered_map<uint64_t, std::string> states;
    int depth = 0, changes = 0;
    const auto any = [&] { return objects[Random::Range(0, static_cast<int>(objects.size()))]; };

    React = [&](Component& probe, std::string_view hook) {
        std::string& state = states[probe.Identity().Bits()];
        // Maps a hook to the state it needs and the state it leaves; a probe not heard of before
        // has the empty state. Destroy needs "off", so an enabled probe must get OnDisable first,
        // and Update is accepted in "on" alone. Hooks missing here, such as "Moved", are not
        // checked.
        const std::map<std::string_view, std::pair<std::string, std::string>> moves{
            {"Awake", {"", "off"}},       {"Enable", {"off", "on"}}, {"Disable", {"on", "off"}},
            {"Destroy", {"off", "dead"}}, {"Start", {"on", "on"}},   {"Update", {"on", "on"}},
            {"Late", {"on", "on"}},       {"Physics", {"on", "on"}}};
        if (moves.contains(hook)) {
            ASSERT_EQ(std::exchange(state, moves.at(hook).second), moves.at(hook).first) << hook;
        }
        // Changes nest at most five deep, since each can call back into this function. The list is
        // still empty while the first probe of a round wakes, and picking from it would fail.
        if (depth > 4 || objects.empty() || Random::Value() < 0.5f) return;

        ++depth, ++changes;
        const Ref<SceneObject> target = Random::Value() < 0.5f ? Ref(probe.Host()) : any(), other = any();
        // The reference may be dead by now. Case 0 is the one that does not use the target's
        // members, so dead targets go there. The numbers run from 0 to 8, so a change of parent
        // comes up twice as often as any other case.
        switch (target ? Random::Range(0, 9) : 0) {
            case 0: objects.push_back(SceneObject::Create("N", target).AddComponent<Probe>().Host()); break;
            case 1: DestroyNow(target); break;
            case 2: DestroyNow(target->GetComponent<Probe>()); break;
            case 3: Destroy(target); break;
            case 4: target->SetActive(!target->ActiveSelf()); break;
            case 5: probe.SetEnabled(!probe.IsEnabled()); break;
            case 6: objects.push_back(Instantiate(*target)); break;
            default:
                // Moving an object below its own descendant would throw, as
                // PosesFollowTheHierarchy shows.
                if (!other || !other->IsChildOf(*target)) target->SetParent(other);
        }
        --depth;
    };

    for (int round = 0; round < 300; ++round) {
        objects.clear();
        for (int count = 0; count < 6; ++count) objects.push_back(Make<Probe>().Host());
        RunFrames(3);
        LoadScene("");
        TakeCalls();
    }
    // React refers to locals of this test, which are gone when the fixture's destructor restarts
    // and sends more callbacks.
    React = {};
    // More than ten changes a round on average, so the test cannot pass by doing next to nothing.
    EXPECT_GT(changes, 3000);
    for (const auto& [probe, state] : states) ASSERT_EQ(state, "dead");
}

TEST_F(LifecycleTest, PosesFollowTheHierarchy) {
    LoadScene(R"({"Name": "A", "Position": [1, 0, 0], "Rotation": [0, 90, 0], "Scale": 2,
                  "Children": [{"Name": "B", "Position": [0, 0, 1]}]},
                 {"Name": "C", "Position": [5, 6, 7], "Rotation": [10, 20, 30]})");
    SceneObject &a = At("A"), &b = At("A/B"), &c = At("C");
    // B's offset (0, 0, 1) is doubled by the scale, turned by 90 degrees to (2, 0, 0) and added to
    // A's (1, 0, 0).
    EXPECT_THAT(b.Position(), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(b.Forward(), IsNear(Direction::Right));
    a.SetPosition({0, 1, 0});
    EXPECT_THAT(b.Position(), IsNear(Vector3(2, 1, 0)));

    c.SetParent(b);
    // A change of parent keeps the pose in the world. C's local scale becomes 0.5 to cancel the 2
    // it inherits from A.
    EXPECT_THAT(c.Position(), IsNear(Vector3(5, 6, 7)));
    EXPECT_THAT(c.EulerAngles(), IsNear(Vector3(10, 20, 30), 1e-3f));
    EXPECT_THAT(c.LocalScale(), IsNear(Vector3(0.5f)));
    EXPECT_THROW(a.SetParent(c), std::invalid_argument);
    EXPECT_THROW(a.Child(1), std::out_of_range);
}

TEST_F(LifecycleTest, TheClocksScaleAndLimitGameTimeOnly) {
    Make<Probe>();
    FrameTime = 10;
    RunFrames();
    // The frame of 10 seconds counts as 0.1 for the game, which is five physics steps of 0.02. At
    // scale 0 there are no steps, but Update and LateUpdate go on.
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealNow(), 10);
    EXPECT_THAT(TakeCalls(), testing::ContainsRegex("Start (Probe.Physics ){5}Probe.Update"));

    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "Probe.Update Probe.Late ");
    EXPECT_THROW(Time::SetScale(NAN), std::invalid_argument);
}

TEST_F(LifecycleTest, ABackgroundLoadWaitsForLeaveToActivateAndAFailedOneKeepsTheScene) {
    LoadFamily();
    AddFile("Scenes/Broken.json", R"({"Children": [{"Components": [{"Type": "Probe"}, {"Type": "Nope"}]}]})");
    AddFile("Scenes/Next.json", R"({"Children": [{"Name": "D", "Components": [{"Type": "Probe"}]}]})");
    SceneLoader& loader = Service<SceneLoader>();

    auto load = loader.LoadInBackground("Broken");
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_THAT(*load->Error, HasSubstr("Scenes/Broken.json:1"));

    load = loader.LoadInBackground("Next");
    // Must be set before the next frame runs, so that the finished load stops at Ready. Until it
    // is released the old scene stays whole, and the count of three probes shows that nothing of
    // either file is live.
    load->AllowActivation = false;
    RunFrames(10);
    EXPECT_EQ(load->Progress, SceneLoad::Ready);
    EXPECT_TRUE(FindObject("A"));
    EXPECT_EQ(FindComponents<Probe>().size(), 3u);

    load->AllowActivation = true;
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                testing::StartsWith("A.Disable B.Disable C.Disable A.Destroy B.Destroy C.Destroy D.Awake"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(loader.ActiveSceneName(), "Next");
}

}
}
