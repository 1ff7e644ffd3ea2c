/*
 * Checks how structures joined by links die together and how a pipeline or conveyor keeps track of
 * its sections, its source and its outlet. Scenes are put together as text from Part and Link,
 * with links naming each other by path, and Play or a level template brings them to life. Killing
 * the source starts a cascade down the ordered list of sections, and the test follows it through
 * the recorded deaths and the places of the spill effects. A test has to call Watch before the
 * first kill whose death it wants recorded.
 */
#include "characters/ArenaTest.h"
#include "framework/pools/PooledEffect.h"
#include "world/spawning/SpawnStochastic.h"
#include "world/structures/LinkageFilters.h"
#include "world/structures/LinkedStructures.h"

namespace Corvantis::Structures {
namespace {

using testing::ElementsAre;

/// A link child, written as an item of "Children".
std::string Link(std::string_view name, std::string_view direction, std::string_view other = {}) {
    // Doubled braces come out as single ones, since the text goes through fmt::format. Without
    // another structure the "Other" entry is left out altogether, which makes the link an open
    // end.
    return fmt::format(
        R"({{ "Name": "{}", "Position": [0, 0, 1], "Components": [{{ "Type": "Linkage", "Direction": "{}"{}}}] }})",
        name, direction, other.empty() ? "" : fmt::format(R"(, "Other": "{}")", other));
}

/// A structure of that kind, worth 10 points, with these links.
std::string Part(std::string_view name, std::string_view kind, std::vector<std::string> links, float z = 0,
                 std::string_view fields = {}) {
    // The extra fields join the component of the given kind, not the object, and are passed
    // without a leading comma.
    return fmt::format(R"({{ "Name": "{}", "Template": "Part", "Position": [0, 0, {}],
        "Components": [{{ "Type": "{}"{}}}], "Children": [{}] }})",
                       name, z, kind, fields.empty() ? "" : ", " + std::string(fields), fmt::join(links, ", "));
}

class LinkedStructureTest : public ArenaTest {
protected:
    LinkedStructureTest() {
        // With 10 health and a vulnerability of 1, the 100 points of damage used below kill a part
        // in one hit.
        AddFile("Part.json", R"({ "Layer": "Enemy", "Components": [{ "Type": "Damager" },
            { "Type": "Damageable", "StartingHealth": 10, "DefaultVulnerability": 1, "ScoreOnDestruction": 10 }] })");
        // The effect's own cleanup comes after 100 seconds, longer than the tests run, so a spill
        // that vanishes has been taken away by its pipeline.
        AddFile(
            "Spill.json",
            R"({ "Components": [{ "Type": "PooledEffect" }, { "Type": "PooledEffectCleanup", "Duration": 100 }] })");
    }

    /// Tank feeds P1, which feeds P2 and then P3, whose open end spills.
    void PlayPipeline() {
        // Only the first section sits under "Initial". P2 and P3 are found through the outbound
        // links that lead on from it, and P3's Spout names no other structure, which is where the
        // spill belongs.
        Play(Part("Tank", "Building", {Link("Out", "Outbound", "/Line/Initial/P1")}, 20) + R"(,
            { "Name": "Line", "Position": [0, 0, 22], "Components": [{ "Type": "Pipeline", "OutletEffectPrefab": "Spill" }],
              "Children": [{ "Name": "Initial", "Children": [)" +
             Part("P1", "Pipe", {Link("In", "Inbound", "/Tank"), Link("Out", "Outbound", "/Line/P2")}) + "]}, " +
             Part("P2", "Pipe", {Link("Out", "Outbound", "/Line/P3")}, 2) + ", " +
             Part("P3", "Pipe", {Link("Spout", "Outbound")}, 4) + "]}");
        // The section list, the source and the first spill are read only after frames have run.
        RunFrames();
    }

    static Pipeline& Line() { return At<Pipeline>("Line"); }
    static Damage::Damageable& Health(std::string_view path) { return At<Damage::Damageable>(path); }
    static Ref<Damage::Damager> Attack() { return Creature().Damageable->Damager; }

    /// The objects that the outlet effects are parented to.
    static std::vector<std::string> Spills() {
        std::vector<std::string> parents;
        for (const Ref<Pools::PooledEffect> effect : FindComponents<Pools::PooledEffect>()) {
            // Effects are pooled, so one that has been put away may still be found. Only active
            // ones count as spills.
            if (effect->Host().Name() == "Spill" && effect->Host().IsActive())
                parents.push_back(effect->Host().Parent()->Path());
        }
        return parents;
    }

    /// When each of these dies, and who is to blame.
    void Watch(std::vector<std::string_view> paths) {
        for (const std::string_view path : paths) {
            // The name is copied into the callback, which runs long after the caller's view of it
            // may have ended.
            Health(path).OnDestroyed.Add(this, [this, name = std::string(path)](auto&, Ref<Damage::Damager> damager) {
                Deaths.push_back({name, Time::Now(), damager});
            });
        }
    }

    struct Death {
        std::string Name;
        float Time = 0;
        Ref<Damage::Damager> Damager;
    };
    // In the order of dying, so the index of an entry is also its place in the cascade.
    std::vector<Death> Deaths;
};

TEST_F(LinkedStructureTest, BreakingTheSourceKillsThePipesInTurnForThePlayer) {
    PlayPipeline();
    EXPECT_EQ(Line().Source.Get(), &At<Structure>("Tank"));
    ASSERT_EQ(Line().Structures.size(), 3);
    EXPECT_EQ(&Line().Structures[2]->Host(), &At("Line/P3"));
    EXPECT_THAT(Spills(), ElementsAre(At("Line/P3/Spout").Path()));

    Watch({"Tank", "Line/Initial/P1", "Line/P2", "Line/P3"});
    const int score = Player().Score();
    Health("Tank").Damage(100, Attack());
    RunSeconds(0.5f);
    ASSERT_EQ(Deaths.size(), 4);
    for (int index = 0; index < 4; ++index) {
        // Each death follows the one before by 0.1 seconds: the tank at 0, then the pipes at 0.1,
        // 0.2 and 0.3. A frame and a half is allowed, since deaths can only fall on frames.
        EXPECT_NEAR(Deaths[index].Time - Deaths[0].Time, 0.1f * static_cast<float>(index), 1.5f / 60)
            << Deaths[index].Name;
        EXPECT_EQ(Deaths[index].Damager, Attack()) << Deaths[index].Name;
        EXPECT_EQ(Deaths[index].Damager->Player().Get(), &Player());
    }
    EXPECT_EQ(Deaths[3].Name, "Line/P3");
    // Four parts at 10 points each, so the pipes killed by the cascade score for the player just
    // like the tank that was hit.
    EXPECT_EQ(Player().Score(), score + 40);
    EXPECT_TRUE(Spills().empty());
}

TEST_F(LinkedStructureTest, ACascadeEndsWhereAShorterListEnds) {
    PlayPipeline();
    // Taken while P1 is alive, because the reference has to be held across its death to show that
    // it is gone.
    const Ref<Damage::Damageable> first = Health("Line/Initial/P1");
    Health("Tank").Kill(Attack());
    // The second section's turn is already under way.
    RunSeconds(0.15f);
    // At 0.15 seconds P1's turn, at 0.1, is past and P2's, at 0.2, is being waited for. The
    // cascade has to look at the list again after that wait, or it would reach for a section that
    // is no longer there.
    Line().Structures = {Line().Structures[0]};
    RunSeconds(0.5f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Health("Line/P2").IsDestroyed());
}

TEST_F(LinkedStructureTest, TheOutletMovesBackToTheLastWholeSection) {
    PlayPipeline();
    Health("Line/P2").Kill(Attack());
    // No frame runs between the kill and this check, so the spill must move during the death
    // itself.
    EXPECT_THAT(Spills(), ElementsAre(At("Line/Initial/P1/Out").Path()));
    EXPECT_EQ(Line().GetCurrentOutlet().Get(), &At<Structure>("Line/Initial/P1"));
    RunSeconds(0.5f);
    // Breaking a section does not start a cascade. Only the death of the source does, so P3
    // outlives P2.
    EXPECT_FALSE(Health("Line/P3").IsDestroyed());

    // P3 is still whole here, yet there is no outlet: the sections have to be unbroken from the
    // first one on to carry anything.
    Health("Line/Initial/P1").Kill(Attack());
    EXPECT_TRUE(Spills().empty());
    EXPECT_FALSE(Line().GetCurrentOutlet());
}

TEST_F(LinkedStructureTest, TheYardsPipelineBurstsSectionBySectionWhenWaiBreaksTheTank) {
    LoadScene(R"({ "Name": "Yard", "Template": "Scenes/StructuresYard" })");
    AwaitArrival();
    RunFrames();
    // Gives the path only when there is exactly one spill and otherwise their number, so that a
    // failed check shows what was found.
    const auto spillAt = [] {
        const std::vector<std::string> spills = Spills();
        return spills.size() == 1 ? spills[0] : fmt::format("{} spills", spills.size());
    };
    EXPECT_EQ(spillAt(), At("Yard/Pipeline/Pipe4/Out").Path());

    // Wai breaks the last section, and the spill moves back to the one before.
    Health("Yard/Pipeline/Pipe4").Damage(100, Attack());
    EXPECT_EQ(spillAt(), At("Yard/Pipeline/Pipe3/Out").Path());

    // Pipe4 is left out because it is already broken, and the hatch is added because it dies with
    // the tank without being a section.
    Watch({"Yard/Tank", "Yard/Pipeline/Initial/Pipe1", "Yard/Pipeline/Pipe2", "Yard/Pipeline/Pipe3", "Yard/Hatch"});
    Health("Yard/Tank").Damage(200, Attack());
    RunSeconds(0.15f);
    // The tank, the hatch and Pipe1, whose turn came at 0.1 seconds. With the first section gone
    // there is no outlet left, though Pipe2 and Pipe3 still stand.
    EXPECT_EQ(Deaths.size(), 3);
    EXPECT_EQ(spillAt(), "0 spills");
    RunSeconds(0.4f);
    std::vector<std::string> order;
    for (const Death& death : Deaths) {
        // Keeps what follows the last slash. A name without one would be kept whole, since npos +
        // 1 wraps round to 0.
        order.push_back(death.Name.substr(death.Name.rfind('/') + 1));
        EXPECT_EQ(death.Damager->Player().Get(), &Player()) << death.Name;
    }
    EXPECT_THAT(order, ElementsAre("Tank", "Hatch", "Pipe1", "Pipe2", "Pipe3"));
    // The hatch takes no turn of its own: Pipe3 is the fifth death but the third section, so it
    // comes at 3 times 0.1 seconds.
    EXPECT_NEAR(Deaths[4].Time - Deaths[0].Time, 0.3f, 1.5f / 60);

    // The hopper's conveyor stops the same way.
    const Ref<Conveyor> conveyor = At<Conveyor>("Yard/Conveyor");
    ASSERT_EQ(conveyor->Structures.size(), 3);
    EXPECT_EQ(conveyor->Source.Get(), &At<Structure>("Yard/Hopper"));
    Health("Yard/Hopper").Damage(200, Attack());
    // Long enough for the third turn at 0.3 seconds, so the last of the three sections is gone as
    // well.
    RunSeconds(0.35f);
    EXPECT_FALSE(conveyor->Structures[2]);
    EXPECT_FALSE(conveyor->GetCurrentOutlet());
}

TEST_F(LinkedStructureTest, AStructureDiesOnceAfterTheFirstUpstreamDeathThatHasADamager) {
    // The upstream links are read as authored when it wakes, so the list names them.
    Play(Part("U1", "Building", {}, 10) + "," + Part("U2", "Hazard", {}, 12) + "," + Part("U3", "Pipe", {}, 14) + "," +
         Part("Hatch", "Hatch", {Link("A", "Inbound", "/U1"), Link("B", "Inbound", "/U2"), Link("C", "Inbound", "/U3")},
              16, R"("KillIfUpstreamStructureDies": true, "Linkages": ["./A", "./B", "./C"])") +
         "," + Part("Orphan", "Building", {}, 18) + "," +
         Part("Ward", "Hazard", {Link("A", "Inbound", "/Orphan")}, 20,
              R"("KillIfUpstreamStructureDies": true, "Linkages": ["./A"])"));
    Watch({"Hatch", "Ward"});
    // The first of three upstream deaths. The other two follow after 0.05 seconds and must not add
    // a second entry for the hatch.
    Health("U2").Kill(Attack());
    RunSeconds(0.05f);
    Health("U1").Kill(Attack());
    Health("U3").Kill(Attack());
    // Killed without a damager, so the ward downstream of it lives on although it has the same
    // setting as the hatch. That leaves one death in all.
    Health("Orphan").Kill();
    RunSeconds(0.5f);
    ASSERT_EQ(Deaths.size(), 1);
    EXPECT_EQ(Deaths[0].Name, "Hatch");
    EXPECT_EQ(Deaths[0].Damager, Attack());
}

TEST_F(LinkedStructureTest, AChainListsEachSectionOnceAndOnlyInboundLinksNameItsSource) {
    Play(
        Part("Shed", "Building", {}, 10) + "," + Part("Tank", "Building", {}, 12) + "," +
        Part("Spare", "Pipe", {}, 30) +
        R"(, { "Name": "Line", "Components": [{ "Type": "Pipeline" }], "Children": [{ "Name": "Initial", "Children": [)" +
        Part("P1", "Pipe",
             {Link("Side", "Bidirectional", "/Shed"), Link("In", "Inbound", "/Tank"),
              Link("Loose", "Bidirectional", "/Spare"), Link("Out", "Outbound", "/P2")},
             14) +
        "]}]}," +
        Part("P2", "Pipe", {Link("Back", "Outbound", "/Line/Initial/P1"), Link("On", "Outbound", "/P3")}, 16) + "," +
        Part("P3", "Pipe", {Link("Loop", "Outbound", "/P2"), Link("Belt", "Outbound", "/Belt")}, 18) + "," +
        Part("Belt", "ConveyorSection", {}, 20));
    RunFrames();
    // The shed's link comes first among P1's, but it is bidirectional, so the tank behind the
    // inbound link is the source.
    EXPECT_EQ(Line().Source.Get(), &At<Structure>("Tank"));
    std::vector<std::string> listed;
    for (const Ref<Pipe> section : Line().Structures) listed.push_back(section->Host().Name());
    // The links back from P2 to P1 and from P3 to P2 form loops, which must neither repeat a
    // section nor keep the walk going. The spare pipe hangs on a bidirectional link and is not
    // followed, and the belt is no pipe.
    EXPECT_THAT(listed, ElementsAre("P1", "P2", "P3"));
}

TEST_F(LinkedStructureTest, AHatchSpawnsOnlyOnceActivated) {
    Play(
        R"({ "Name": "Hatch", "Position": [0, 0, 10], "Components": [{ "Type": "Hatch", "InitiallyDeactivated": true }],
              "Children": [{ "Name": "Spawner", "Components": [{ "Type": "SpawnSphere", "RadiusRange": [0, 0],
                             "InitialSpawnCount": [2, 2], "Objects": [{ "Prefab": "Part" }] }] }] })");
    Hatch& hatch = At<Hatch>("Hatch");
    ASSERT_TRUE(hatch.Spawner);
    int spawned = 0;
    hatch.Spawner->OnSpawned.Add(this, [&] { ++spawned; });
    // The initial burst would normally have come within this second. It is held back, not lost, as
    // both objects appear once the hatch is activated.
    RunSeconds(1);
    EXPECT_EQ(spawned, 0);
    hatch.Activate();
    RunSeconds(0.2f);
    EXPECT_EQ(spawned, 2);
}

TEST_F(LinkedStructureTest, FiltersAcceptTheirKindsAndWhatDerivesFromThem) {
    Play(Part("Building", "Building", {}, 10) + "," + Part("Factory", "SpawnerBuilding", {}, 12) + "," +
         Part("Hatch", "Hatch", {}, 14) + "," + Part("Pipe", "Pipe", {}, 16) + "," +
         Part("Belt", "ConveyorSection", {}, 18));
    ConveyorInletFilter inlet;
    LinkToBuildingsFilter buildings;
    LinkToPipesFilter pipes;
    LinkToConveyorsFilter belts;
    const auto accepted = [&](LinkageFilter& filter) {
        std::vector<std::string> names;
        for (const char* name : {"Building", "Factory", "Hatch", "Pipe", "Belt"}) {
            if (filter.CanLinkTo(At<Linked>(name))) names.push_back(name);
        }
        // Checked for every filter that passes through here: an empty reference is refused rather
        // than looked into.
        EXPECT_FALSE(filter.CanLinkTo({}));
        return names;
    };
    // The factory is accepted along with the building because its kind derives from that one. The
    // hatch passes only the inlet filter, which sets that filter apart from the one for buildings.
    EXPECT_THAT(accepted(inlet), ElementsAre("Building", "Factory", "Hatch"));
    EXPECT_THAT(accepted(buildings), ElementsAre("Building", "Factory"));
    EXPECT_THAT(accepted(pipes), ElementsAre("Pipe"));
    EXPECT_THAT(accepted(belts), ElementsAre("Belt"));
}

}
}
