/*
 * Checks abilities through the input that triggers them: how a charged one spends and regains
 * energy, that an attack stops with its creature's death, and that attacks of four elements hit
 * what lies ahead. Each test loads the arena first and then presses an action and lets time run.
 */
#include "characters/ArenaTest.h"
#include "characters/abilities/ChargedAbility.h"

namespace Corvantis::Abilities {
namespace {

using AbilityTest = ArenaTest;
using Creatures::Element;

TEST_F(AbilityTest, EnergyDrainsWhileHeldAndRefillsOnlyOnceReleased) {
    Play();
    ChargedAbility& ability =
        SceneObject::Create("Ability", Creature().Host()).AddComponent<ChargedAbility>([](ChargedAbility& added) {
            added.InputAction = "Wave";
        });
    std::string events;
    ability.OnActivated.Add(this, [&] { events += "on "; });
    ability.OnDeactivated.Add(this, [&] { events += "off "; });
    ability.OnEnergyFullyDischarged.Add(this, [&] { events += "empty "; });
    ability.OnEnergyFullyRecharged.Add(this, [&] { events += "full"; });

    Input().PressAndHold("Wave");
    RunSeconds(0.5f);
    // Half a second of holding uses about half of the energy, so the 1.5 seconds that follow are
    // more than enough to empty it.
    EXPECT_NEAR(ability.Energy(), 0.5, 0.05);
    RunSeconds(1.5f);
    EXPECT_EQ(ability.Energy(), 0);
    Input().Release("Wave");
    RunSeconds(1.1f);
    // "empty" comes before "off" because running dry doesn't end the ability; letting go does.
    EXPECT_EQ(events, "on empty off full");
    // It is full again, so there is no room for more.
    EXPECT_FALSE(ability.AddEnergy(0.5f));
}

TEST_F(AbilityTest, AnAttackEndsWhenItsCreatureDies) {
    Play();
    Input().PressAndHold("Fire");
    RunSeconds(0.2f);
    ASSERT_TRUE(Creature().PrimaryAbility()->Using());
    Creature().Damageable->Kill();
    // No frame runs after the kill, so the attack has to end within the kill itself.
    EXPECT_FALSE(Creature().PrimaryAbility()->Using());
}

TEST_F(AbilityTest, EveryCreatureHurtsWhatIsAheadOfItEvenBehindATrigger) {
    const char* dummy = R"("Layer": "Props", "Components": [{ "Type": "BoxCollider", "Size": [1.5, 3, 1.5] },
                           { "Type": "Damageable", "StartingHealth": 1000, "DefaultVulnerability": 1 }])";
    // Both dummies share one set of components through {0}. The trigger sphere sits at x = 12,
    // between Wai at 10 and the dummy at 14.
    Play(fmt::format(
        R"({{ "Name": "Ahead", "Position": [14, 0, -1], {0} }}, {{ "Name": "Behind", "Position": [6, 0, -1], {0} }},
        {{ "Name": "Zone", "Position": [12, 0.5, -1], "Components": [{{ "Type": "SphereCollider", "IsTrigger": true, "Radius": 1 }}] }})",
        dummy));
    Creature().Host().SetPosition({10, 0, -1});
    Devices::VirtualPad pad;
    pad.SetAxis("rightx", 1);
    for (const Element element : {Element::Earth, Element::Air, Element::Fire, Element::Water}) {
        Choose(element);
        At<Damage::Damageable>("Ahead").SetHealth(1000);
        Input().PressForSeconds("Fire", 0, 2);
        RunSeconds(3);
        // Accepts damage from 40 to 90, whichever element is chosen.
        EXPECT_NEAR(1000 - At<Damage::Damageable>("Ahead").Health(), 65, 25) << Creature().Id;
        // Its health isn't restored between elements, so a stray hit by an earlier one would show
        // here too.
        EXPECT_FALSE(At<Damage::Damageable>("Behind").HasDamage());
    }
}

}
}
