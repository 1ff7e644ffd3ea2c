/*
 * Checks that shots and bodies are turned back, in two ways. The arena tests let a creature of the
 * Air element hold its fire against a shooting machine until that is destroyed or hurt, and note
 * whether a reflected shot was seen. The last test needs no creature: it switches on a reflector
 * near two moving balls and reads their velocities at once.
 */
#include "characters/ArenaTest.h"
#include "interaction/damage/Damager.h"
#include "interaction/damage/DestroyOnTrigger.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

namespace Corvantis::Physical {
namespace {

using ReflectTest = ArenaTest;

TEST_F(ReflectTest, HausGustTurnsATurretsShotBackOntoTheTurret) {
    Play(R"({ "Name": "Turret", "Template": "Machines/Turret", "Position": [12, 0, 0] })");
    Choose(Creatures::Element::Air);
    Creature().Host().SetPosition({});
    Ref<Damage::DestroyOnTrigger> reflected;
    bool isDestroyed = false;
    Ref<Damage::Damager> destroyer;
    // The damager is kept, because its damage type tells a kill by the returned shot from one by
    // the gust.
    At<Damage::Damageable>("Turret").OnDestroyed.Add(this, [&](Damage::Damageable&, Ref<Damage::Damager> damager) {
        isDestroyed = true;
        destroyer = damager;
    });
    Devices::VirtualPad pad;
    pad.SetAxis("rightx", 1);
    Input().PressAndHold("Fire");
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto shot : FindComponents<Damage::DestroyOnTrigger>()) {
                if (shot->IsReflected()) reflected = shot;
            }
            return isDestroyed;
        },
        15));
    // The shot that came back bursts against the turret; the gust itself does not reach that far.
    EXPECT_TRUE(reflected);
    ASSERT_TRUE(destroyer);
    EXPECT_EQ(destroyer->DamageTypeId, "Explosion");
    EXPECT_FALSE(Creature().Damageable->IsDestroyed());
}

TEST_F(ReflectTest, HausGustTurnsASpittersShotsBackOntoTheSpitter) {
    // A turn of -90 degrees about y brings z round to minus x, towards the creature at the origin.
    Play(R"({ "Name": "Spitter", "Template": "Machines/Spitter", "Position": [12, 0, 0], "Rotation": [0, -90, 0] })");
    Choose(Creatures::Element::Air);
    Creature().Host().SetPosition({});
    const Ref<Damage::Damageable> spitter = At<Damage::Damageable>("Spitter");
    const float health = spitter->Health();
    bool reflected = false;
    Devices::VirtualPad pad;
    pad.SetAxis("rightx", 1);
    Input().PressAndHold("Fire");
    ASSERT_TRUE(RunUntil(
        [&] {
            // Once set, the flag stays set, even when the reflected shot is gone by the next
            // check.
            for (const auto shot : FindComponents<Damage::DestroyOnTrigger>()) reflected |= shot->IsReflected();
            // A shot that comes back may finish it off, and then it is gone.
            return !spitter || spitter->Health() < health;
        },
        15));
    EXPECT_TRUE(reflected);
}

class ReflectSphereTest : public SceneTest {};

// The mirror's origin lies 2 units off, so its sphere reaches 3 + 2 units from there.
TEST_F(ReflectSphereTest, AnEnabledReflectorTurnsBackWhatIsInItsEnlargedSphereByItsReflectivity) {
    const auto ball = [](std::string_view name, float x) {
        return fmt::format(R"({{ "Name": "{}", "Layer": "Props", "Position": [{}, 0, 0], "Components": [
            {{ "Type": "Rigidbody", "UseGravity": false }}, {{ "Type": "SphereCollider", "Radius": 0.2 }}] }})",
                           name, x);
    };
    // Near spans 4.3 to 4.7 and lies within 5 units of Focus; Far begins at 5.3. Three units
    // around Focus would not reach Near, nor would five around the mirror itself, which end at x
    // 3.
    LoadScene(ball("Near", 4.5f) + "," + ball("Far", 5.5f) + R"(, { "Name": "Focus" },
        { "Name": "Mirror", "Active": false, "Position": [-2, 0, 0], "Components": [{ "Type": "ReflectIncomingObjects",
          "Radius": 3, "Origin": "/Focus", "TargetLayerMask": "Props", "Reflectivity": 0.5 }] })");
    for (const char* name : {"Near", "Far"}) At<Rigidbody>(name).SetVelocity({4, -2, 0});
    // Activation does the reflecting, so the velocities have to be set before it. No frame runs
    // afterwards, so the checks see nothing but the reflection.
    At("Mirror").SetActive(true);
    EXPECT_THAT(At<Rigidbody>("Near").Velocity(), IsNear(Vector3(), 1e-4f)) << "half way from (4, -2) to (-4, 2)";
    EXPECT_THAT(At<Rigidbody>("Far").Velocity(), IsNear(Vector3(4, -2, 0), 1e-4f));
}

}
}
