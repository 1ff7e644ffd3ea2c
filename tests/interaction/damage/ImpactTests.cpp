/*
 * Drops a crate on a floor again and again and checks when its landing costs health. The fixture
 * writes the damage settings and loads the scene. Each Drop puts the crate back up, runs 1.5
 * seconds and reports the damage so far, so the order of the drops carries the timing.
 */
#include "interaction/damage/DamageOnCollision.h"
#include "interaction/damage/Damageable.h"
#include "support/SceneTest.h"

namespace Corvantis::Damage {
namespace {

class ImpactTest : public SceneTest {
protected:
    ImpactTest() {
        AddFile("Tests/Knocks.json",
                R"({ "DamageMask": "Default", "DamageMax": 10, "DamageForSpeedCurve": [[1, 0], [2, 1]],
            "DamageForMassCurve": 1, "DamageForImpactorSpeed": 1, "Warmup": 1, "Cooldown": 0.5 })");
        LoadScene(
            R"({ "Name": "Floor", "Position": [0, -0.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [20, 1, 20] }] },
            { "Name": "Crate", "Layer": "Props", "Position": [0, 1.5, 0], "Components": [
                { "Type": "Rigidbody" }, { "Type": "BoxCollider", "Size": 1 },
                { "Type": "Damageable", "DefaultVulnerability": 1 },
                { "Type": "DamageOnCollision", "Config": "Tests/Knocks" } ] })");
    }

    /// From a metre up, it meets the floor at about 4.4 units a second.
    float Drop() {
        At("Crate").SetPosition({0, 1.5f, 0});
        At("Crate").SetRotation({});
        RunSeconds(1.5f);
        return 100 - At<Damageable>("Crate").Health();
    }
};

TEST_F(ImpactTest, AKnockHurtsOnlyAfterTheWarmUpAndNotFromWhatIsIgnoredForAWhile) {
    EXPECT_EQ(Drop(), 0) << "it landed in the warm-up";
    EXPECT_EQ(Drop(), 10);

    auto& impacts = At<DamageOnCollision>("Crate");
    impacts.Ignore(&At("Floor"), 1.6f);
    EXPECT_EQ(Drop(), 10);
    // A landing comes about 0.45 seconds into a drop. The first listing has 0.1 seconds left here,
    // so without the renewal this drop would hurt; the next one lands 1.95 seconds on, past the
    // renewed second.
    impacts.Ignore(&At("Floor"), 1);
    EXPECT_EQ(Drop(), 10) << "listing it again counts from now";
    EXPECT_EQ(Drop(), 20);
}

}
}
