/*
 * Loads one prepared scene for each test and lets its objects work by themselves, stepping the
 * game by frames or seconds and then checking places, health and active states. Damage is dealt in
 * the name of the player's creature, through Attack, so the creature must have arrived before a
 * test begins.
 */
#include "characters/ArenaTest.h"
#include "platform/physics/Rigidbody.h"
#include "world/spawning/SpawnStochastic.h"

// The yard of things that are hurt, protected, spawned, carried or kept off the ground, each seen doing its job.

namespace Corvantis {
namespace {

class InteractionYardTest : public ArenaTest {
protected:
    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/InteractionYard" })");
        AwaitArrival();
    }

    static Damage::Damageable& Health(std::string_view path) { return At<Damage::Damageable>(path); }
    static Ref<Damage::Damager> Attack() { return Creature().Damageable->Damager; }

    /// What the spawner makes next, as it is made.
    Ref<SceneObject> SpawnFrom(std::string_view path) {
        Spawning::SpawnStochastic& spawner = At<Spawning::SpawnStochastic>(path);
        Ref<SceneObject> made;
        // The listener writes to a local variable, so it is removed before returning; left in
        // place, a later spawn would write through a dangling reference. The result stays null
        // when nothing is spawned.
        spawner.OnSpawned.Add(this, [&](Ref<SceneObject> spawned) { made = spawned; });
        spawner.Spawn();
        spawner.OnSpawned.Remove(this);
        return made;
    }
};

TEST_F(InteractionYardTest, AShieldLastsItsFirstSecondsOfPlayAndAPlantGoesWhenItsLastTankDoes) {
    Health("Yard/Shield").Damage(5, Attack());
    EXPECT_FALSE(Health("Yard/Shield").HasDamage());
    // Four seconds outlast the shield's protection, so the same blow that did nothing before now
    // counts.
    RunSeconds(4);
    Health("Yard/Shield").Damage(5, Attack());
    EXPECT_TRUE(Health("Yard/Shield").HasDamage());

    Health("Yard/Plant/Left").Kill(Attack());
    // The plant reacts to a lost tank during the frame update, so the beacon is checked after a
    // frame has run. With one of two tanks gone it must still be off.
    RunFrames();
    EXPECT_FALSE(At("Yard/Plant/Beacon").ActiveSelf());
    Health("Yard/Plant/Right").Kill(Attack());
    RunFrames();
    EXPECT_TRUE(At("Yard/Plant/Beacon").ActiveSelf());
}

TEST_F(InteractionYardTest, ADroneRisesToItsHeightOverTheFloor) {
    RunSeconds(0.2f);
    EXPECT_NEAR(At("Yard/Drone").Position().y, 1, 0.02f);
    // Pushed down at five units a second, the drone must be back near its height of 1 within half
    // a second.
    At<Rigidbody>("Yard/Drone").SetVelocity({0, -5, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(At("Yard/Drone").Position().y, 1, 0.1f);
}

TEST_F(InteractionYardTest, CratesLandOnTheFountainsRingAndABarrelSlidesOutOfTheChute) {
    for (int crate = 0; crate < 5; ++crate) {
        const Ref<SceneObject> made = SpawnFrom("Yard/Fountain");
        ASSERT_TRUE(made);
        // The place on the ring may differ from crate to crate, so the distance of 3 from the
        // centre is what is checked, five times over.
        EXPECT_NEAR(Distance(made->Position(), At("Yard/Fountain").Position()), 3, 1e-3f);
        made->SetActive(false);
        RunFrames();
    }

    const Ref<SceneObject> barrel = SpawnFrom("Yard/Chute");
    ASSERT_TRUE(barrel);
    EXPECT_THAT(barrel->Position(), IsNear(Vector3{12, 0, 14}, 1e-3f));
    RunSeconds(0.6f);
    // The barrel starts at x = 12 and slides two units along x. Its height is flattened away,
    // since it changes on the way down.
    EXPECT_THAT(Flattened(barrel->Position()), IsNear(Vector3{14, 0, 14}, 0.05f));
}

TEST_F(InteractionYardTest, AHaulerHoldsItsBeamAndAVatGoesWithItsStill) {
    RunFrames();
    EXPECT_THAT(At("Yard/Rig/Beam").Position(), IsNear(At("Yard/Rig/Model/Body/Arms/Grip").Position(), 1e-3f));

    bool vatDestroyed = false;
    Health("Yard/Vat").OnDestroyed.Add(this, [&] { vatDestroyed = true; });
    Health("Yard/Still").Kill(Attack());
    RunSeconds(0.5f);
    EXPECT_TRUE(vatDestroyed);
}

}
}
