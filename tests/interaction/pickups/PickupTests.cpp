/*
 * Lets a creature walk into pickups and checks what it gets, when a pickup is refused and how long
 * a buff lasts. PickupAt builds the scene text, and WalkInto puts the creature on a pickup and
 * runs the frames in which its trigger works. MarkBuff makes a running buff visible as one flag on
 * its holder.
 */
#include "characters/ArenaTest.h"
#include "characters/abilities/ChargedAbility.h"
#include "interaction/pickups/Buffs.h"
#include "interaction/pickups/PickupActions.h"
#include "platform/scene/Scene.h"

namespace Corvantis::Pickups {
namespace {

/// A buff of the tests' own: it marks its holder, and a newer one of its kind takes its place.
class MarkBuff : public BuffPickup {
public:
    static void Describe(TypeBuilder<MarkBuff>& type) { type.Base<BuffPickup>(); }

private:
    // Buffs of this kind share the one flag, so when one replaces another, the old Debuff has to
    // run before the new Buff; the other way round would leave it false.
    void Buff(Buffable& buffable) override { buffable.Buffed = true; }
    void Debuff(Buffable& buffable) override { buffable.Buffed = false; }
    // The cast goes through a pointer, so another kind of buff gives null, and so false, not an
    // exception.
    bool IsReplacedBy(BuffPickup& other) const override { return dynamic_cast<MarkBuff*>(&other) != nullptr; }
};

class PickupTest : public ArenaTest {
protected:
    // The type has to be known before a scene that names MarkBuff is loaded.
    PickupTest() { RegisterTypes<MarkBuff>(); }
    ~PickupTest() override { Restart(); }

    static std::string PickupAt(std::string name, float x, std::string components) {
        return fmt::format(R"({{ "Name": "{}", "Layer": "Pickups", "Position": [{}, 0, 8], "Components": [
            {{ "Type": "SphereCollider", "IsTrigger": true, "Radius": 0.8, "Center": [0, 0.8, 0] }},
            {{ "Type": "PickupTrigger", "PickupMask": "Player" }}, {}] }})",
                           name, x, components);
    }
    void WalkInto(std::string_view name) {
        Creature().Host().SetPosition(At(name).Position());
        RunFrames(3);
    }
};

TEST_F(PickupTest, EveryListedActionIsAskedEvenOneThatIsSwitchedOff) {
    Play(PickupAt("Heart", 0, R"({ "Type": "QuorvelPickup", "Lifetime": 0 },
        { "Type": "AddHealthAction", "Enabled": false }, { "Type": "AddScoreAction", "Score": 30 })"));
    const int32_t score = Player().Score();
    ASSERT_FALSE(Creature().Damageable->HasDamage());
    // The healing action refuses at full health although it is disabled, and its refusal holds
    // back the whole pickup: the score is not paid either.
    WalkInto("Heart");
    ASSERT_TRUE(At("Heart").IsActive()) << "refused at full health";
    EXPECT_EQ(Player().Score(), score);

    Creature().Host().SetPosition({});
    Creature().Damageable->Damage(20);
    const float health = Creature().Health();
    // The pickup may be gone after the walk, so a Ref is taken now and tested before use.
    const Ref<SceneObject> heart = At("Heart");
    WalkInto("Heart");
    EXPECT_FALSE(heart && heart->IsActive());
    EXPECT_EQ(Player().Score(), score + 30);
    EXPECT_EQ(Creature().Health(), health) << "the healing itself is switched off";
}

TEST_F(PickupTest, AHeartHealsAHurtCreatureAndASparkFillsItsSpecialEachWithItsToast) {
    const std::string taken = R"({ "Type": "QuorvelPickup", "Lifetime": 0 }, )";
    Play(PickupAt("Heart", 0, taken + R"({ "Type": "AddHealthAction", "Health": 25 })") + "," +
         PickupAt("Spark", 3, taken + R"({ "Type": "AddSpecialAction" })"));
    std::vector<std::string> toasts;
    Player().Toasted.Add(this, [&](Players::Player&, std::string_view toast) { toasts.emplace_back(toast); });
    // More than the heart's 25, so that the healing is not cut off at full health.
    Creature().Damageable->Damage(40);
    const float health = Creature().Health();
    Abilities::ChargedAbility& special = *Creature().SpecialAbility();
    // Leaves the special short of full, so that the spark has something to fill.
    special.AddEnergy(-1);

    WalkInto("Heart");
    EXPECT_FLOAT_EQ(Creature().Health(), health + 25);
    WalkInto("Spark");
    EXPECT_FLOAT_EQ(special.Energy(), special.EnergyMax);
    EXPECT_THAT(toasts, testing::ElementsAre("AddHealthToast", "AddSpecialToast"));
}

TEST_F(PickupTest, ANewerBuffOfTheSameKindTakesTheOldOnesPlaceAndEachPickupGoesHomeWhenItsTimeIsUp) {
    const std::string buff = R"({ "Type": "MarkBuff", "Duration": 3 })";
    Play(PickupAt("First", 0, buff) + "," + PickupAt("Second", 3, buff));
    Buffable& holder = Creature().Host().AddComponent<Buffable>();
    auto& first = At<MarkBuff>("First");
    const Ref<MarkBuff> second = &At<MarkBuff>("Second");

    WalkInto("First");
    EXPECT_FALSE(first.Host().IsActive());
    EXPECT_TRUE(holder.Buffed);
    EXPECT_EQ(holder.HudBuffs().size(), 1u);
    EXPECT_NEAR(first.TimeLeft(), 3, 0.1f);
    EXPECT_FALSE(first.CanBuff(holder)) << "it holds that one already";

    RunSeconds(1);
    WalkInto("Second");
    EXPECT_THAT(holder.Buffs(), testing::ElementsAre(Ref<BuffPickup>(second.Get())));
    EXPECT_TRUE(holder.Buffed) << "the newer one marks after the older one has unmarked";
    EXPECT_EQ(first.TimeLeft(), 0);
    EXPECT_FALSE(first.Using());

    // The first buff would have run out by the end of this, 3 seconds after its start, and would
    // clear the mark if its clock still ran. The second then has about 1 second left, which the
    // next 1.2 seconds use up.
    RunSeconds(2);
    EXPECT_TRUE(holder.Buffed);
    RunSeconds(1.2f);
    EXPECT_FALSE(holder.Buffed);
    EXPECT_THAT(holder.Buffs(), testing::IsEmpty());
    EXPECT_THAT(holder.HudBuffs(), testing::IsEmpty());
    EXPECT_FALSE(second && second->Host().IsActive()) << "back to the pool";
}

TEST_F(PickupTest, ABuffWhosePickupIsDestroyedEndsAtOnce) {
    Play(PickupAt("Mark", 0, R"({ "Type": "MarkBuff", "Duration": 3 })"));
    Buffable& holder = Creature().Host().AddComponent<Buffable>();
    WalkInto("Mark");
    ASSERT_TRUE(holder.Buffed);

    Destroy(&At("Mark"));
    RunFrames(2);
    EXPECT_FALSE(holder.Buffed);
    EXPECT_THAT(holder.Buffs(), testing::IsEmpty());
    // Longer than the buff's 3 seconds, so a timer that outlived the pickup would have come due.
    RunSeconds(3.5f);
    EXPECT_THAT(holder.HudBuffs(), testing::IsEmpty());
}

}
}
