/*
 * Moves a kinematic target in and out of a damaging trigger sphere and counts the health it loses.
 * The run times in the test place each move against the one-second interval.
 */
#include "interaction/damage/Damageable.h"
#include "support/SceneTest.h"

namespace Corvantis::Damage {
namespace {

class ZoneTest : public SceneTest {
protected:
    ZoneTest() {
        LoadScene(R"(
            { "Name": "Zone", "Components": [
                { "Type": "SphereCollider", "IsTrigger": true, "Radius": 1 },
                { "Type": "DamageOverTime", "DamageMask": "Default", "DamageAmount": 10, "DamageInterval": 1 } ] },
            { "Name": "Target", "Position": [5, 0, 0], "Components": [
                { "Type": "Rigidbody", "IsKinematic": true },
                { "Type": "SphereCollider", "Radius": 0.5 },
                { "Type": "Damageable", "DefaultVulnerability": 1 } ] })");
    }

    static float Damage() { return 100 - At<Damageable>("Target").Health(); }
    static void MoveTarget(Vector3 position) { At("Target").SetPosition(position); }
};

TEST_F(ZoneTest, TicksWhileInsideAndKeepsOneBeatThroughAQuickStepOutAndBack) {
    RunSeconds(0.1f);
    MoveTarget({});
    RunSeconds(0.3f);
    EXPECT_EQ(Damage(), 10);
    MoveTarget({5, 0, 0});
    RunSeconds(0.2f);
    MoveTarget({});
    // The first tick comes on entry. After this run 3.25 seconds have passed since then, so ticks
    // at 0, 1, 2 and 3 seconds make 40.
    RunSeconds(2.75f);
    EXPECT_EQ(Damage(), 40);

    MoveTarget({5, 0, 0});
    RunSeconds(3);
    EXPECT_EQ(Damage(), 40);
}

}
}
