/*
 * Lets a creature pick up a barrel and throw it through the real input actions, then follows the
 * barrel until it bursts and compares the last place seen with the point aimed at.
 */
#include "characters/ArenaTest.h"
#include "characters/control/CarryingControllable.h"
#include "characters/control/Character.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Control {
namespace {

using ThrowTest = ArenaTest;

TEST_F(ThrowTest, AThrownBarrelBurstsAtItsAimPoint) {
    Play(R"({ "Name": "Barrel", "Template": "Props/Barrel", "Position": [6, 0, 0] })");
    Choose(Creatures::Element::Earth);
    Creature().Host().SetPosition({5, 0, 0});
    RunFrames(2);
    Input().PressForSeconds("Pickup", 0, 0.1f);
    auto& carrying = *Creature().GetComponentInChildren<CarryingControllable>();
    ASSERT_TRUE(RunUntil([&] { return carrying.IsCarrying(); }, 1));
    RunSeconds(0.5f);

    // Whenua aims at the ground ahead of it.
    const Vector3 thrower = carrying.Host().Position();
    // The aim point is worked out here from the facing direction and the default throw distance,
    // before the throw can change either.
    const Vector3 aim = thrower + Normalized(Flattened(Creature().Avatar->Forward())) * carrying.ThrowDistanceDefault;
    const Ref<Rigidbody> barrel = At<Rigidbody>("Barrel");
    Input().PressForSeconds("Throw", 0, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !carrying.IsCarrying(); }, 1));
    Vector3 last = barrel->Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The barrel may be destroyed or just switched off, so both are checked before its
            // position is read. What remains in last is its place one step before the burst.
            if (!barrel || !barrel->Host().IsActive()) return true;
            last = barrel->Position();
            return false;
        },
        3));
    // A barrel bursting in the thrower's hands would fail here.
    EXPECT_GT(Distance(last, thrower), 8);
    EXPECT_LT(Distance(Flattened(last), Flattened(aim)), 0.5f) << fmt::format("{} for {}", last, aim);
}

}
}
