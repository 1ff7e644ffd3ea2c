/*
 * Walks a creature over ground and then over lava, at 25 and at 60 frames per second, and counts
 * the marks its steps leave. Each surface gets a prefab with its own name, so the name of an
 * effect in the scene tells what was stepped on.
 */
#include "characters/ArenaTest.h"
#include "framework/pools/PooledEffect.h"
#include "framework/timing/Framerate.h"
#include "gameflow/audio/Footsteps.h"
#include "platform/scene/SceneLoader.h"

namespace Corvantis::Audio {
namespace {

class FootstepTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    /// Ahi on the island of obstacles, whose steps leave marks of these names.
    void PlayOnTheIsland() {
        Service<SceneLoader>().LoadNow("Obstacles");
        AwaitArrival();
        Choose(Creatures::Element::Fire);
        Footsteps& steps = *Creature().GetComponent<Footsteps>();
        steps.Normal.Prefab = Mark("Ground");
        steps.Polluted.Prefab = Mark("Sludge");
        steps.Lava.Prefab = Mark("Lava");
        // Without a cooldown no step is held back for following the last too closely.
        steps.Normal.Cooldown = steps.Polluted.Cooldown = steps.Lava.Cooldown = 0;
    }

    static Ref<SceneObject> Mark(std::string_view name) {
        SceneObject& mark = Make<Pools::PooledEffect>().Host();
        mark.SetName(std::string(name));
        // The template is inactive so that Marks does not count it; the slow run expects exactly
        // 0.
        mark.SetActive(false);
        return mark;
    }

    static int Marks(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            FindComponents<Pools::PooledEffect>(), [&](const auto& effect) { return effect->Host().Name() == name; }));
    }

    void Walk(Vector3 from, const char* key, float seconds) {
        Creature().Host().SetPosition(from);
        Devices::SetKey(key, true);
        RunSeconds(seconds);
        Devices::SetKey(key, false);
    }
};

INSTANTIATE_TEST_SUITE_P(Rates, FootstepTest, testing::Values(25, 60));

// The river of lava runs along z at x = 12.
TEST_P(FootstepTest, StepsLeaveTheMarkOfWhereTheFeetAreUnlessFramesAreSlow) {
    FrameTime = 1.0 / GetParam();
    PlayOnTheIsland();
    // The manager is brought up and given half a second of frames before the first walk begins.
    Framerate::FramerateManager::Instance();
    RunSeconds(0.5f);
    Walk({0, 0.4f, 4}, "S", 1.5f);
    const int onGround = Marks("Ground") + Marks("Sludge");
    Walk({12, -0.9f, -10}, "W", 1.5f);

    // Two hops for every 3 units, with a step at each.
    if (GetParam() > 30) {
        EXPECT_GE(onGround, 5);
        EXPECT_GE(Marks("Lava"), 5);
        // The walk over lava must add no ground mark, so the earlier count has to stand unchanged.
        EXPECT_EQ(Marks("Ground") + Marks("Sludge"), onGround);
    } else {
        EXPECT_EQ(onGround + Marks("Lava"), 0);
    }
}

}
}
