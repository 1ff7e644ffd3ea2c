/*
 * Takes a plant through showing and hiding, by handing it pollution states or by calling it
 * directly, and checks its model, events and effects. Plant loads the scene and has each event
 * append its name to Raised, which TakeRaised empties, so a check sees just the events since the
 * last one. The first state applies at once with events of its own; later changes are animated
 * near the focus and immediate far from it.
 */
#include "characters/cameras/CameraController.h"
#include "framework/pools/PooledEffect.h"
#include "world/environment/EnvironmentTest.h"
#include "world/environment/EnvironmentVisibility.h"

namespace Corvantis::Environment {
namespace {

class EnvironmentVisibilityTest : public EnvironmentTest {
protected:
    /// A plant whose model is scaled 2, with its events counted.
    EnvironmentVisibility& Plant(Vector3 position = {}) {
        AddFile("Pop.json",
                R"({"Components": [{"Type": "PooledEffect"}, {"Type": "PooledEffectCleanup", "Duration": 5}]})");
        Load(Format(R"({{"Name": "Plant", "Position": [{0}, {1}, {2}],
            "Components": [{{"Type": "EnvironmentVisibility", "Model": "./Model", "ShowEffect": "Pop", "HideEffect": "Pop",
                            "ShowDelay": 1}}],
            "Children": [{{"Name": "Model", "Scale": 2}}]}})",
                    position.x, position.y, position.z));
        auto& plant = At<EnvironmentVisibility>("Plant");
        const auto count = [this](BindableEvent<>& event, std::string name) {
            // The name is captured by value, since the parameter is gone by the time the event is
            // raised.
            event.Add(this, [this, name] { Raised += name + " "; });
        };
        count(plant.OnShowInitial, "ShowInitial");
        count(plant.OnHideInitial, "HideInitial");
        count(plant.OnShow, "Show");
        count(plant.OnHide, "Hide");
        return plant;
    }

    static SceneObject& Model() { return At("Plant/Model"); }
    // Counts the effects that exist now. They last 5 seconds, longer than these tests run, so none
    // drops out of the count.
    static size_t Effects() { return FindComponents<Pools::PooledEffect>().size(); }
    std::string TakeRaised() { return std::exchange(Raised, {}); }

    std::string Raised;
};

TEST_F(EnvironmentVisibilityTest, ShowsWithinTheRangeBothEndsIncluded) {
    EnvironmentVisibility& plant = Plant();
    plant.VisibleRange = {0.2f, 0.5f};
    const std::pair<float, bool> cases[] = {{0.19f, false}, {0.2f, true}, {0.5f, true}, {0.51f, false}};
    for (const auto& [pollution, shown] : cases) {
        plant.InitEnvironment(StateOf(pollution));
        EXPECT_EQ(plant.IsVisible(), shown) << pollution;
        EXPECT_EQ(Model().ActiveSelf(), shown) << pollution;
        EXPECT_EQ(TakeRaised(), shown ? "ShowInitial " : "HideInitial ") << pollution;
    }
    EXPECT_EQ(Effects(), 0);
}

TEST_F(EnvironmentVisibilityTest, NearTheFocusAModelShrinksAwayAndAShowCutsThatShort) {
    EnvironmentVisibility& plant = Plant();
    plant.InitEnvironment(StateOf(0));
    plant.UpdateVisibility(StateOf(1));
    EXPECT_EQ(TakeRaised(), "ShowInitial Hide ");
    EXPECT_EQ(Effects(), 1);
    // Shrinking takes more than these 0.2 seconds, and the second hide below shows that 0.3 is
    // enough.
    RunSeconds(0.2f);
    EXPECT_TRUE(Model().ActiveSelf());
    const float shrunk = Model().LocalScale().x;
    EXPECT_LT(shrunk, 2);

    // Still there, so it does not appear: no event, no effect, and no waiting for the delay.
    plant.UpdateVisibility(StateOf(0));
    EXPECT_EQ(TakeRaised(), "");
    EXPECT_EQ(Effects(), 1);
    RunSeconds(0.1f);
    EXPECT_GT(Model().LocalScale().x, shrunk);
    RunSeconds(0.3f);
    EXPECT_THAT(Model().LocalScale(), IsNear(Vector3(2)));

    plant.Hide();
    RunSeconds(0.3f);
    EXPECT_FALSE(Model().ActiveSelf());
    EXPECT_EQ(TakeRaised(), "Hide ");

    // Gone, so it appears after its delay.
    plant.Show();
    EXPECT_EQ(TakeRaised(), "Show ");
    // One from each of the two hides and one from this show; the show that cut the shrinking short
    // added none.
    EXPECT_EQ(Effects(), 3);
    RunSeconds(0.9f);
    // The event and the effect came at once, but the model stays at scale 0 until the delay of 1
    // second is over.
    EXPECT_THAT(Model().LocalScale(), IsNear(Vector3(0)));
    RunSeconds(0.4f);
    EXPECT_THAT(Model().LocalScale(), IsNear(Vector3(2)));
}

TEST_F(EnvironmentVisibilityTest, FarFromTheFocusAModelComesAndGoesAtOnceWithoutEffects) {
    EnvironmentVisibility& plant = Plant({40, 0, 0});
    Make<Cameras::CameraController>();
    plant.InitEnvironment(StateOf(0));
    plant.Hide();
    EXPECT_FALSE(Model().ActiveSelf());
    plant.Show();
    EXPECT_TRUE(Model().ActiveSelf());
    // Full size with no time run, so the ShowDelay of 1 is skipped as well.
    EXPECT_THAT(Model().LocalScale(), IsNear(Vector3(2)));
    EXPECT_EQ(TakeRaised(), "ShowInitial Hide Show ");
    EXPECT_EQ(Effects(), 0);
}

TEST_F(EnvironmentVisibilityTest, DisablingPutsTheModelBackAsItWas) {
    EnvironmentVisibility& plant = Plant();
    plant.InitEnvironment(StateOf(0));
    plant.Hide();
    RunSeconds(0.1f);
    plant.SetEnabled(false);
    // Long enough for the shrinking to have ended with the model switched off, had disabling not
    // cancelled it.
    RunSeconds(0.3f);
    EXPECT_TRUE(Model().ActiveSelf());
    EXPECT_THAT(Model().LocalScale(), IsNear(Vector3(2)));
}

}
}
