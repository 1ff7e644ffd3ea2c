/*
 * Calls Damageable directly, without collisions, to check its arithmetic, its events and how a
 * kill is traced back to the player. Damagers form chains through their initiators, and the tests
 * read both the scaling and the credit from such chains.
 */
#include "characters/ArenaTest.h"

namespace Corvantis::Damage {
namespace {

class DamageableTest : public ArenaTest {
protected:
    // The target gets a damager on the same object, so that its own destruction can harm others
    // and be traced.
    static Damageable& MakeVulnerable() {
        Damager& own = Make<Damager>();
        return own.Host().AddComponent<Damageable>([](Damageable& added) { added.DefaultVulnerability = 1; });
    }
};

TEST_F(DamageableTest, DamageIsScaledByTypeAndChainAndOnlyAKillIgnoresImmunity) {
    Damageable& target = Make<Damageable>([](Damageable& added) { added.Vulnerabilities = {{"Fire", 2}}; });
    Damager &flame = Make<Damager>(), &torch = Make<Damager>();
    flame.DamageTypeId = "Fire";
    torch.DamageScale = 1.5f;
    flame.SetInitiator(torch);
    EXPECT_EQ(target.Damage(10), 0);
    EXPECT_EQ(target.Damage(10, torch), 0);
    // Fire counts double and the torch that started the flame scales by 1.5, so 10 * 2 * 1.5 = 30.
    // The untyped hits before it match no vulnerability and do nothing.
    EXPECT_EQ(target.Damage(10, flame), 30);
    EXPECT_TRUE(target.Heal(50));
    // Healing 50 from 70 stops at the starting health of 100.
    EXPECT_EQ(target.Health(), 100);

    int destructions = 0;
    target.Destroyed.Add(this, [&] { ++destructions; });
    target.SetInvulnerable(true);
    EXPECT_EQ(target.Damage(10, flame), 0);
    target.Kill();
    target.Kill();
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(target.Heal(50));
}

TEST_F(DamageableTest, AListenerThatFinishesItOffDestroysItOnlyOnce) {
    Damageable& target = MakeVulnerable();
    int destructions = 0;
    // The kill arrives while Damage is still running, so the target is destroyed inside its own
    // call and must not be destroyed again when that call goes on.
    target.Damaged.Add(this, [&] { target.Kill(); });
    target.Destroyed.Add(this, [&] { ++destructions; });
    target.Damage(1);
    EXPECT_EQ(destructions, 1);
}

TEST_F(DamageableTest, AChainOfDestructionIsThePlayersAndCannotHurtThem) {
    Play();
    Damageable &first = MakeVulnerable(), &second = MakeVulnerable();
    second.ScoreOnDestruction = 40;
    second.CleanupDelay = 1;
    // The return value is the health really lost: 100, not 130.
    EXPECT_EQ(first.Damage(130, Creature().Damageable->Damager), 100);
    second.Damage(100, first.Damager);
    // This would close the chain into a ring, since second was itself destroyed through first.
    // Finding the root must still end, and at the creature.
    first.Damager->SetInitiator(second.Damager);
    EXPECT_EQ(&second.Damager->Root(), Creature().Damageable->Damager.Get());
    EXPECT_EQ(Player().Score(), 40);

    // These references turn null once their objects are destroyed. The first goes within half a
    // second; second stays for its cleanup delay of 1 second, and its damager still belongs to the
    // player meanwhile.
    const Ref<Damageable> gone = first, lingering = second;
    RunSeconds(0.5f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(lingering->Player().Get(), &Player());
    EXPECT_EQ(Creature().Damageable->Damage(10, lingering->Damager), 0);
    RunSeconds(0.6f);
    EXPECT_FALSE(lingering);
}

}
}
