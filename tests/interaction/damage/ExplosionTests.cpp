/*
 * Sets off blasts from barrels, thrown stones and special abilities and records, through the
 * damage events, which damager each victim was given. That damager is usually the blast's own, so
 * the player is found through its chain of initiators and not by comparing it with the creature's.
 * The last test measures how walls weaken a blast.
 */
#include "characters/ArenaTest.h"
#include "characters/abilities/ChargedAbility.h"
#include "interaction/damage/DamageSphere.h"
#include "interaction/damage/Damager.h"

namespace Corvantis::Damage {
namespace {

using ExplosionTest = ArenaTest;

TEST_F(ExplosionTest, AChainOfBarrelsIsCreditedToThePlayerWhoSetOffTheFirst) {
    // The crate stands 6.5 units from the first barrel and 3 from the second, so the damage is
    // meant to reach it by way of the second.
    Play(R"({ "Name": "First", "Template": "Props/ExplosiveBarrel", "Position": [0, 0, 9] },
            { "Name": "Second", "Template": "Props/ExplosiveBarrel", "Position": [3.5, 0, 9] },
            { "Name": "Crate", "Template": "Props/Crate", "Position": [6.5, 0, 9] })");
    Ref<Damager> credited;
    At<Damageable>("Crate").OnDestroyed.Add(this, [&](Damageable&, Ref<Damager> damager) { credited = damager; });
    const float health = Creature().Health();

    At<Damageable>("First").Damage(10, Creature().GetComponent<Damager>());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(credited); }, 2));
    EXPECT_EQ(credited->Player(), &Player());
    // The credit goes to the player through another damager than the creature's own, which was
    // used for the first hit alone.
    EXPECT_NE(credited, Creature().GetComponent<Damager>());
    EXPECT_EQ(Creature().Health(), health);
}

TEST_F(ExplosionTest, AStoneThatSetsOffABarrelSparesTheCreatureThatThrewItAndCreditsItsPlayer) {
    Play(R"({ "Name": "Barrel", "Template": "Props/ExplosiveBarrel", "Position": [13, 0, -1] })");
    Choose(Creatures::Element::Earth);
    // The barrel is 3 units away along x, near enough for its blast to reach the thrower, and the
    // pad's right stick points the same way.
    Creature().Host().SetPosition({10, 0, -1});
    Devices::VirtualPad pad;
    pad.SetAxis("rightx", 1);
    Ref<Damager> credited;
    At<Damageable>("Barrel").OnDestroyed.Add(this, [&](Damageable&, Ref<Damager> damager) { credited = damager; });
    const float health = Creature().Health();

    Input().PressForSeconds("Fire", 0, 2);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(credited); }, 3)) << "the stone missed the barrel";
    // The extra second gives the blast time to hurt the creature, if it were going to.
    RunSeconds(1);
    EXPECT_EQ(credited->Player(), &Player());
    EXPECT_EQ(Creature().Health(), health) << "within the blast, four units wide";
}

TEST_F(ExplosionTest, ASpecialAbilitysBlastHasADamagerOfItsOwnThatDealsTheCreaturesElementForItsPlayer) {
    // Hurt by the four elements alone, and so by nothing untyped.
    Play(R"({ "Name": "Dummy", "Layer": "Enemy", "Components": [{ "Type": "SphereCollider", "Radius": 0.5 },
              { "Type": "Damageable", "StartingHealth": 100000, "Vulnerabilities": [
                { "DamageTypeId": "Water", "DamageScale": 1 }, { "DamageTypeId": "Air", "DamageScale": 1 },
                { "DamageTypeId": "Earth", "DamageScale": 1 }, { "DamageTypeId": "Fire", "DamageScale": 1 }] }] })");
    Ref<Damager> source;
    At<Damageable>("Dummy").OnDamaged.Add(this, [&](Damageable&, Ref<Damager> damager, float) { source = damager; });
    using enum Creatures::Element;
    for (const Creatures::Element element : {Water, Air, Earth, Fire}) {
        SCOPED_TRACE(static_cast<int>(element));
        // Water is expected to be the element in play at the start. The others are chosen after
        // the selection cooldown, which would otherwise still be running from the previous choice.
        if (element != Water) {
            RunSeconds(Manager().SelectCooldown);
            Choose(element);
        }
        const SceneObject& blast =
            Creature().SpecialAbility()->GetComponentInChildren<DamageSphere>(Search::IncludeInactive)->Host();
        At("Dummy").SetPosition(blast.Position() + blast.Forward() * 2.0f);
        // Cleared for each element, so that the wait below cannot be satisfied by the previous
        // blast.
        source = nullptr;
        Creature().SpecialAbility()->AddEnergy(1);
        Input().PressNextFrame("Special", 3);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(source); }, 3));

        const Ref<Damager> own = Creature().GetComponent<Damager>();
        EXPECT_NE(source, own);
        EXPECT_EQ(source->GetComponent<DamageSphere>()->Damager, source) << "the blast's own";
        // The blast deals the damage itself but names the creature's damager as its initiator, and
        // that link leads to the player.
        EXPECT_EQ(source->Initiator(), own);
        EXPECT_EQ(source->Player(), &Player());
        EXPECT_EQ(source->DamageTypeId, own->DamageTypeId);
    }
}

TEST_F(ExplosionTest, ABlastWithoutADamagerOfItsOwnDealsUntypedDamageForNobody) {
    Play(R"({ "Name": "Dummy", "Layer": "Props", "Position": [0, 0.5, 9], "Components": [
              { "Type": "SphereCollider", "Radius": 0.5 }, { "Type": "Damageable", "DefaultVulnerability": 1 }] },
            { "Name": "Holder", "Position": [0, 0.5, 8], "Components": [{ "Type": "Damager", "DamageTypeId": "Fire" }],
              "Children": [{ "Name": "Blast", "Active": false, "Components": [
                { "Type": "DamageSphere", "Damage": 10, "Radius": 3, "DamageMask": "Props", "Delayed": false }] }] })");
    // The reference starts out filled, so finding it null at the end proves that the event came
    // and carried no damager. The damager on the parent must not be taken in its place.
    Ref<Damager> source = &At<Damager>("Holder");
    At<Damageable>("Dummy").OnDamaged.Add(this, [&](Damageable&, Ref<Damager> damager, float) { source = damager; });
    At("Holder/Blast").SetActive(true);
    RunFrames();
    EXPECT_LT(At<Damageable>("Dummy").Health(), 100);
    EXPECT_FALSE(source);
}

class ShieldTest : public SceneTest {};

TEST_F(ShieldTest, AWallShieldsByThirds) {
    // The blast's three rays run along z at x = -1, 0 and 1; each wall stands across some of them.
    struct Row {
        float WallX;
        float WallWidth;
        float Damage;
    };
    // Each ray carries 10 of the 30 damage. The wall at 0.5 with width 1.4 spans -0.2 to 1.2 and
    // stops the rays at 0 and 1, leaving 10; the one at 5 spans 4.5 to 5.5 and stops none.
    for (const Row row : {Row{0, 0.6f, 20}, Row{1, 0.6f, 20}, Row{0.5f, 1.4f, 10}, Row{0, 3, 0}, Row{5, 1, 30}}) {
        SCOPED_TRACE(fmt::format("a wall {} wide at {}", row.WallWidth, row.WallX));
        // The wall names no layer and is stopped by as Default, the obstruction mask, while the
        // target is on Props and so does not shield itself.
        LoadScene(fmt::format(R"(
            {{ "Name": "Wall", "Position": [{}, 0.5, 1.5], "Components": [{{ "Type": "BoxCollider", "Size": [{}, 1, 0.2] }}] }},
            {{ "Name": "Target", "Layer": "Props", "Position": [0, 0.5, 3], "Components": [
                {{ "Type": "SphereCollider", "Radius": 0.3 }},
                {{ "Type": "Damageable", "DefaultVulnerability": 1 }} ] }},
            {{ "Name": "Blast", "Position": [0, 0.5, 0], "Components": [
                {{ "Type": "Damager" }},
                {{ "Type": "DamageSphere", "Damage": 30, "Radius": 4, "DamageMask": "Props",
                   "DamageObstructionMask": "Default", "Delayed": false }} ] }})",
                              row.WallX, row.WallWidth));
        RunFrames(2);
        EXPECT_NEAR(100 - At<Damageable>("Target").Health(), row.Damage, 0.01f);
    }
}

}
}
