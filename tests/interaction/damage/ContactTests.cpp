/*
 * Builds small scenes from JSON in which victims touch traps, force zones and polluted ground, and
 * checks who is hurt, when, and who is credited. Victims start away from the triggers and are
 * moved into them after a few frames, so that the contact is a real entry. Time is stepped to just
 * before and just after a limit, so each delay or duration is pinned from both sides.
 */
#include "interaction/damage/Damageable.h"
#include "interaction/damage/Damager.h"
#include "interaction/damage/DestroyOnTrigger.h"
#include "interaction/damage/Invulnerability.h"
#include "interaction/physical/TriggerForceZone.h"
#include "support/SceneTest.h"
#include "world/environment/EnvironmentTest.h"

namespace Corvantis::Damage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ContactTest : public SceneTest {
protected:
    // This is a format string, so the braces of the JSON are doubled. The last placeholder lies
    // inside the component list, so extra text has to begin with a comma.
    static constexpr const char* Victim = R"({{ "Name": "{0}", "Position": [{1}, 0, 0], "Tag": "{2}", "Components": [
        {{ "Type": "Rigidbody", "IsKinematic": true }}, {{ "Type": "SphereCollider", "Radius": 0.4 }},
        {{ "Type": "Damageable", "DefaultVulnerability": 1 }}{3} ] }})";

    static std::string VictimAt(std::string name, float x, std::string tag = "Untagged", std::string extra = {}) {
        return fmt::format(fmt::runtime(Victim), name, x, tag, extra);
    }
    // The traps stand at the origin, so moving a victim there makes the contact.
    static void Touch(std::string_view name) { At(name).SetPosition({}); }
    static bool IsDead(std::string_view name) { return At<Damageable>(name).IsDestroyed(); }
};

TEST_F(ContactTest, AFilterPatternThatIsNoRegularExpressionLogsOnceAndMatchesNothing) {
    // A trap that kills by name, and a force zone that takes in by tag, both with a broken pattern.
    LoadScene(VictimAt("Crab", 5, "Crab") + "," + VictimAt("Eel", 7, "Eel") + R"(,
        { "Name": "Trap", "Components": [
            { "Type": "SphereCollider", "IsTrigger": true, "Radius": 1 },
            { "Type": "DestroyOnTrigger", "UseName": true, "Name": "Cr(ab" } ] },
        { "Name": "Wind", "Position": [0, 0, 20], "Components": [
            { "Type": "BoxCollider", "IsTrigger": true, "Size": [4, 4, 4] },
            { "Type": "TriggerForceZone", "IncludeTags": "[Eel", "Force": [0, 0, 5] } ] })");
    RunFrames(2);
    Touch("Crab");
    At("Eel").SetPosition({0, 0, 20});
    RunFrames(3);
    // Switching the trap off and on and touching it again gives it the chance to complain a second
    // time; the pattern must still be reported once for each component, which makes two problems
    // in all.
    At("Trap").SetActive(false);
    At("Trap").SetActive(true);
    At("Crab").SetPosition({5, 0, 0});
    RunFrames(2);
    Touch("Crab");
    RunFrames(3);

    EXPECT_FALSE(IsDead("Crab"));
    EXPECT_THAT(At<Physical::TriggerOverlaps>("Wind").Overlaps(), testing::IsEmpty());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("invalid pattern"), HasSubstr("invalid pattern")));

    // A sound pattern is matched anywhere in the name, in either case.
    LoadScene(VictimAt("HermitCrab", 5) + R"(,
        { "Name": "Trap", "Components": [
            { "Type": "SphereCollider", "IsTrigger": true, "Radius": 1 },
            { "Type": "DestroyOnTrigger", "UseName": true, "Name": "rA" } ] })");
    RunFrames(2);
    Touch("HermitCrab");
    RunFrames(3);
    EXPECT_TRUE(IsDead("HermitCrab"));
}

TEST_F(ContactTest, AVictimWithItsOwnDamagerIsCreditedToItAndADelayedKillOutlastsDisarming) {
    LoadScene(VictimAt("Own", 5, "Untagged", R"(, { "Type": "Damager" })") + "," + VictimAt("Plain", 7) + R"(,
        { "Name": "Trap", "Components": [
            { "Type": "SphereCollider", "IsTrigger": true, "Radius": 1 }, { "Type": "Damager" },
            { "Type": "DestroyOnTrigger", "DestroyDelay": 1, "Damager": "." } ] })");
    std::map<std::string, Ref<Damager>> destroyers;
    for (const char* name : {"Own", "Plain"}) {
        // The listener captures name by value, because the loop variable is gone by the time the
        // kill happens.
        At<Damageable>(name).OnDestroyed.Add(
            this, [&destroyers, name](Damageable&, Ref<Damager> damager) { destroyers[name] = damager; });
    }
    RunFrames(2);
    Touch("Own");
    Touch("Plain");
    RunFrames(3);
    // Both kills are already pending when the trap is disarmed. Nothing has died after about 0.8
    // of the 1 second delay, and both are dead after about 1.1.
    At<DestroyOnTrigger>("Trap").Disarm();
    RunSeconds(0.8f);
    EXPECT_TRUE(destroyers.empty());
    RunSeconds(0.3f);
    // A victim with a damager of its own is credited to that one; the plain victim falls back to
    // the trap's.
    EXPECT_EQ(destroyers["Own"], &At<Damager>("Own"));
    EXPECT_EQ(destroyers["Plain"], &At<Damager>("Trap"));
}

TEST_F(ContactTest, InvulnerabilityWithoutARoundLastsItsDurationFromEachEnabling) {
    LoadScene(R"({ "Name": "Target", "Components": [
        { "Type": "Damageable", "DefaultVulnerability": 1 }, { "Type": "Invulnerability", "Duration": 1 } ] })");
    auto& target = At<Damageable>("Target");
    RunSeconds(0.9f);
    EXPECT_TRUE(target.Invulnerable());
    RunSeconds(0.2f);
    EXPECT_FALSE(target.Invulnerable());

    auto& protection = At<Invulnerability>("Target");
    protection.SetEnabled(false);
    // Two seconds pass with the protection disabled, longer than its duration. If the time ran on
    // from the first enabling, the target would be open to damage straight after the second.
    RunSeconds(2);
    protection.SetEnabled(true);
    RunSeconds(0.9f);
    EXPECT_TRUE(target.Invulnerable());
    EXPECT_EQ(target.Damage(10), 0);
    RunSeconds(0.2f);
    EXPECT_GT(target.Damage(10), 0);
}

using PollutionTest = Environment::EnvironmentTest;

TEST_F(PollutionTest, StandingInPollutionHurtsMoreEachIntervalUntilTheGroundIsClean) {
    Load(
        R"({ "Name": "Floor", "Position": [0, -0.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [20, 1, 20] }] },
        { "Name": "Creature", "Position": [0, 0.05, 0], "Components": [
            { "Type": "Damageable", "DefaultVulnerability": 1, "StartingHealth": 1000 },
            { "Type": "Groundable", "Origin": "./Origin", "GroundMask": "Default" },
            { "Type": "DamageInPollution", "DamageForPollution": [[0.5, 0], [1, 20]], "DamageIncrement": 1 } ],
          "Children": [{ "Name": "Origin", "Position": [0, 0.5, 0] }] })");
    auto& creature = At<Damageable>("Creature");
    const auto taken = [&] { return 1000 - creature.Health(); };
    // It checks once a second from the start; the first check found clean ground.
    Pollute(1);
    RunSeconds(2.5f);
    // The table gives 0 damage at pollution 0.5 and 20 at 1. Two checks fall within the 2.5
    // seconds, and the factor grows by 1 each time: 20 * 1 + 20 * 2 = 60.
    EXPECT_NEAR(taken(), 20 + 40, 0.01f);
    // 0.4 lies below the first entry of the table, so the next two checks do no harm and set the
    // factor back to 1. The following hit is therefore 20 again and not 60.
    Pollute(0.4f);
    RunSeconds(2);
    EXPECT_NEAR(taken(), 60, 0.01f);
    Pollute(1);
    RunSeconds(1);
    EXPECT_NEAR(taken(), 80, 0.01f) << "the factor starts again";

    At("Creature").SetPosition({0, 5, 0});
    RunSeconds(2);
    EXPECT_NEAR(taken(), 80, 0.01f) << "nor in the air";
}

}
}
