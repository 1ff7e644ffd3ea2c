/*
 * Checks a component that spawns prefabs at random places: how many come and how often, which
 * template is picked, where they land and how they are thrown. Tests build a scene through
 * Spawner, whose listener records what OnSpawned announces, and then call Spawn themselves or let
 * time run for initial and automatic batches. Chances are measured over 2000 calls within a
 * tolerance, while ranges with equal ends pin a draw to one value. Each call to Spawner loads a
 * scene and starts the record afresh.
 */
#include "framework/pools/ObjectPool.h"
#include "framework/timing/Framerate.h"
#include "gameflow/quality/QualityManager.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"
#include "world/filters/PositionFilters.h"
#include "world/spawning/SpawnStochastic.h"

namespace Corvantis::Spawning {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class SpawnTest : public SceneTest {
protected:
    SpawnTest() {
        Framerate::FramerateManager::Instance();
        AddFile("Pebble.json", R"({ "Components": [{ "Type": "Rigidbody", "UseGravity": false }] })");
        AddFile("Twig.json", "{}");
        AddFile("Cone.json", "{}");
        // Nine seconds outlast the 2.5 that the test of the initial burst runs for, so its first
        // effect still counts as active at the end.
        for (const char* effect : {"Glint", "Flare"}) {
            AddFile(
                std::string(effect) + ".json",
                R"({ "Components": [{ "Type": "PooledEffect" }, { "Type": "PooledEffectCleanup", "Duration": 9 }] })");
        }
    }

    /// In a scene with a pool, from Pebble unless the fields name other objects.
    SpawnStochastic& Spawner(const std::string& fields, std::string_view type = "SpawnBox",
                             std::string_view objects = {}) {
        // The default Pebble entry is left out as soon as the text "Objects" appears in the
        // fields, so a test that names its own gets no second list. The fields follow a comma, so
        // they should hold at least one entry, and any extra objects are given without a leading
        // comma.
        LoadScene(R"({ "Name": "Pool", "Components": [{ "Type": "ObjectPool" }, { "Type": "PooledEffectManager" }] },
            { "Name": "Spawner", "Components": [{ "Type": ")" +
                  std::string(type) + R"(", )" +
                  (fields.find(R"("Objects")") == std::string::npos ? R"("Objects": [{ "Prefab": "Pebble" }], )" : "") +
                  fields + "}]}" + (objects.empty() ? "" : ",") + std::string(objects));
        // The listener can only be added once the scene is loaded, and the record is emptied
        // first, so that nothing from an earlier spawner of the same test is counted.
        Spawned.clear();
        SpawnStochastic& spawner = At<SpawnStochastic>("Spawner");
        spawner.OnSpawned.Add(this, [this](Ref<SceneObject> object) { Spawned.push_back(object); });
        return spawner;
    }

    /// Spawns this many times with nothing in between, and gives the share that spawned.
    float ShareOf(SpawnStochastic& spawner, int count) {
        // Emptied here too, so the share covers this call alone. What earlier calls spawned is
        // still out in the scene and still weighs on the limits.
        Spawned.clear();
        for (int index = 0; index < count; ++index) spawner.Spawn();
        return static_cast<float>(Spawned.size()) / static_cast<float>(count);
    }

    static int ActiveEffects(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(FindComponents<Pools::PooledEffect>(), [&](auto effect) {
            return effect->Host().IsActive() && effect->Host().Name() == name;
        }));
    }

    std::vector<Ref<SceneObject>> Spawned;
};

TEST_F(SpawnTest, ABatchRoundsItsEndsToEvenAndEvenAnEmptyOneStartsTheCooldown) {
    // Both ends round to 2, as 1.5 goes up and 2.5 goes down to the even number, so a batch is
    // exactly 2. Rounding halves up would sometimes give 3.
    SpawnStochastic& spawner = Spawner(R"("SpawnCountRange": [1.5, 2.5], "SpawnCooldown": 1)");
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 2);
    RunSeconds(0.5f);
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 2);
    // The refused batch did not push the cooldown on.
    RunSeconds(0.6f);
    // This is 1.1 seconds after the first batch. Had the refusal at 0.5 restarted the cooldown, it
    // would last until 1.5 and this batch would be refused too.
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 4);

    // A batch of none still counts as one for the cooldown: the call 0.5 seconds after it is
    // refused, and the one at 1.1 seconds gives the fifth object.
    spawner.SpawnCountRange = {0, 0};
    RunSeconds(1.1f);
    spawner.Spawn();
    spawner.SpawnCountRange = {1, 1};
    RunSeconds(0.5f);
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 4);
    RunSeconds(0.6f);
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 5);
}

TEST_F(SpawnTest, TemplatesArePickedByWeightAndWithoutAnyWeightTheLastIs) {
    SpawnStochastic& spawner = Spawner(
        R"("Objects": [{ "Prefab": "Pebble", "Weight": 1 }, { "Prefab": "Twig", "Weight": 0 }, { "Prefab": "Cone", "Weight": 3 }])");
    ShareOf(spawner, 2000);
    const auto countOf = [&](std::string_view name) {
        return std::ranges::count_if(Spawned, [&](Ref<SceneObject> object) { return object->Name() == name; });
    };
    // The weights add up to 4, so 2000 spawns should split into 500 and 1500. The standard
    // deviation is about 19, which leaves 70 wide enough for chance.
    EXPECT_NEAR(countOf("Pebble"), 500, 70);
    EXPECT_EQ(countOf("Twig"), 0);
    EXPECT_NEAR(countOf("Cone"), 1500, 70);

    // The new weights are followed by a switch off and on before anything relies on them. With a
    // total of 0 there is nothing to draw from, and all 50 must be the last template.
    for (SpawnConfig& config : spawner.Objects) config.Weight = 0;
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    ShareOf(spawner, 50);
    EXPECT_EQ(countOf("Cone"), 50);
}

TEST_F(SpawnTest, TheActiveLimitCountsWhatIsStillOutAndTheTotalOneAWholeLife) {
    SpawnStochastic& active = Spawner(R"("SpawnActiveLimit": 3)");
    EXPECT_EQ(ShareOf(active, 5), 3.0f / 5);
    // One of the three goes back to the pool, which frees one place: of the next five calls, one
    // spawns.
    Pools::ObjectPool::Cleanup(Spawned[1]);
    EXPECT_EQ(ShareOf(active, 5), 1.0f / 5);

    SpawnStochastic& total = Spawner(R"("SpawnTotalLimit": 5)");
    EXPECT_EQ(ShareOf(total, 7), 5.0f / 7);
    // Neither returning all five objects nor enabling the spawner again gives any of the total
    // back, unlike the active limit above.
    for (const Ref<SceneObject> object : Spawned) Pools::ObjectPool::Cleanup(object);
    total.SetEnabled(false);
    total.SetEnabled(true);
    EXPECT_EQ(ShareOf(total, 3), 0);
}

TEST_F(SpawnTest, EachAttemptDrawsANewLocationForTheFilters) {
    // A quarter of the box lies low enough for the filter.
    const std::string box = R"("Bounds": { "Center": [0, 0.5, 0], "Size": [2, 1, 2] }, "UseFilters": true)";
    // The box spans heights 0 to 1 and the filter takes 0 to 0.25, so one attempt succeeds with
    // 0.25 and four with 1 - 0.75^4, about 0.68. If a call tried the same location again, four
    // attempts would still give 0.25.
    for (const auto& [attempts, share] : {std::pair{1, 0.25f}, {4, 1 - std::pow(0.75f, 4.0f)}}) {
        SpawnStochastic& spawner = Spawner(box + R"(, "SpawnAttempts": )" + std::to_string(attempts));
        At("Spawner").AddComponent<Filters::HeightFilter>([](auto& added) { added.HeightRange = {0, 0.25f}; });
        EXPECT_NEAR(ShareOf(spawner, 2000), share, 0.04f) << attempts << " attempts";
        for (const Ref<SceneObject> object : Spawned) EXPECT_LE(object->Position().y, 0.25f);
    }
}

TEST_F(SpawnTest, SlowFramesCutTheChanceOverTheFramerateRange) {
    // The three shares fit a chance that rises evenly from 0 at 55 frames a second to 1 at 60,
    // with 57.5 halfway.
    for (const auto& [framerate, share] : {std::pair{57.5, 0.5f}, {50.0, 0.0f}, {60.0, 1.0f}}) {
        // Set before the scene loads, so that the 0.6 seconds run below consist of frames of this
        // length by the time the spawns are counted.
        FrameTime = 1 / framerate;
        SpawnStochastic& spawner = Spawner(R"("ScaleWithFramerate": true)");
        RunSeconds(0.6f);
        EXPECT_NEAR(ShareOf(spawner, 2000), share, 0.04f) << framerate << " frames a second";
    }
}

TEST_F(SpawnTest, TheInitialBurstShrinksWithTheQualityAndTheFramerate) {
    struct Case {
        Quality::Level Level;
        double Framerate;
        float Scale;
    };
    // Only High and Low have an option. At High, dropping from 58 to 56 frames a second brings the
    // scale of the Low option, so the burst is 2 instead of 4. The two levels without an option
    // keep the full burst.
    for (const Case& each : {Case{Quality::Level::High, 56, 0.5f},
                             {Quality::Level::High, 58, 1},
                             {Quality::Level::VeryLow, 60, 1},
                             {Quality::Level::VeryHigh, 51, 1}}) {
        FrameTime = 1 / each.Framerate;
        SpawnStochastic& spawner = Spawner(
            R"("InitialSpawnCount": [4, 4], "InitialSpawnDelay": 1,
               "QualityOptions": [{ "Level": "Low", "InitialScale": 0.5 }, { "Level": "High", "InitialScale": 1 }])",
            "SpawnBox", R"({ "Name": "Quality", "Components": [{ "Type": "QualityManager" }] })");
        // The burst waits for 1 second, which leaves time to set the level and to run frames
        // before it is sized.
        Quality::QualityManager::Instance()->SetSpecifiedLevel(each.Level);
        RunSeconds(1.1f);
        EXPECT_EQ(spawner.GetQualityInitialScale(), each.Scale) << each.Framerate << " frames a second";
        EXPECT_EQ(Spawned.size(), static_cast<size_t>(4 * each.Scale));
    }

    FrameTime = 1.0 / 50;
    // Without a QualityManager the options are not applied: the scale stays 1 and both objects
    // come, although the only option has a scale of 0 and the frames are slow.
    SpawnStochastic& unmanaged =
        Spawner(R"("InitialSpawnCount": [2, 2], "QualityOptions": [{ "Level": "VeryHigh", "InitialScale": 0 }])");
    RunSeconds(0.1f);
    EXPECT_EQ(unmanaged.GetQualityInitialScale(), 1);
    EXPECT_EQ(Spawned.size(), 2);
}

TEST_F(SpawnTest, TheCooldownThinsTheInitialBurstWhichHasAnEffectOfItsOwn) {
    SpawnStochastic& spawner = Spawner(
        R"("InitialSpawnCount": [3, 3], "SpawnCooldown": 2, "SpawnEffect": "Glint", "InitialSpawnEffect": "Flare")");
    RunSeconds(0.5f);
    // Each spawn of the initial burst has to pass the cooldown, so the first of the three blocks
    // the other two. A batch from Spawn passes it as a whole, as the batch of 2 in the first test
    // shows.
    EXPECT_EQ(Spawned.size(), 1);
    EXPECT_EQ(ActiveEffects("Flare"), 1);
    RunSeconds(2);
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 2);
    EXPECT_EQ(ActiveEffects("Flare"), 1);
    EXPECT_EQ(ActiveEffects("Glint"), 1);
}

TEST_F(SpawnTest, AutomaticBatchesComeAnIntervalApartUntilTheDurationEnds) {
    // Over 18.9 seconds an interval of 3 has room for six batches, at 3, 6 and so on up to 18, and
    // a duration of 0 sets no end. With a duration of 10, the wait begun at 9 still ends in a
    // batch at 12, which makes four.
    for (const auto& [duration, batches] : {std::pair{10.0f, 4u}, {0.0f, 6u}}) {
        SpawnStochastic& spawner =
            Spawner(R"("AutoSpawn": true, "IntervalRange": [3, 3], "AutoSpawnDuration": )" + std::to_string(duration));
        RunSeconds(2.9f);
        EXPECT_TRUE(Spawned.empty());
        RunSeconds(16);
        EXPECT_EQ(Spawned.size(), batches) << duration << " s";

        // Ends inactive after a brief return, so a wait started by the activation in the middle
        // must not outlive it. The 9 seconds that follow would hold three more batches.
        spawner.Host().SetActive(false);
        spawner.Host().SetActive(true);
        spawner.Host().SetActive(false);
        RunSeconds(9);
        EXPECT_EQ(Spawned.size(), batches);
    }
}

TEST_F(SpawnTest, AClearanceMaskRefusesNearColliderAndTriggersDoNotCount) {
    const std::string rock =
        R"({ "Name": "Rock", "Position": [0.5, 0, 0], "Components": [{ "Type": "SphereCollider", "Radius": 0.2 }] },
                                { "Name": "Mist", "Position": [4, 0, 0], "Layer": "Props",
                                  "Components": [{ "Type": "SphereCollider", "Radius": 2, "IsTrigger": true }] })";
    SpawnStochastic& spawner =
        Spawner(R"("CheckForClearance": false, "ClearanceMask": ["Default", "Props"])", "SpawnBox", rock);
    // The rock's surface is 0.3 from the origin, which is too near, and 1.3 from the next point.
    // The mask counts even though CheckForClearance is false.
    EXPECT_FALSE(spawner.CanSpawnAt({}));
    EXPECT_TRUE(spawner.CanSpawnAt({-1, 0, 0}));
    // The centre of the mist, whose layer is in the mask, so it is only being a trigger that keeps
    // it from blocking.
    EXPECT_TRUE(spawner.CanSpawnAt({4, 0, 0}));
    EXPECT_FALSE(spawner.CanSpawnAt({NAN, 0, 0}));
    // An empty mask turns the test off, so the point refused above is accepted with the rock still
    // there.
    spawner.ClearanceMask = {};
    EXPECT_TRUE(spawner.CanSpawnAt({}));
}

TEST_F(SpawnTest, EachShapeSpawnsWithinItsVolumeTurnedWithTheSpawner) {
    struct Case {
        std::string_view Type;
        std::string Fields;
        std::function<bool(Vector3)> Holds;
    };
    // The bounds are authored in the spawner's own axes but checked in the world's. After the yaw
    // of 90 degrees, the box's 4 along x lies along z and its 0.2 along z lies along x, which is
    // why the first check allows 0.1 in x and 2 in z.
    const std::vector<Case> cases = {
        {"SpawnBox", R"("Bounds": { "Center": [0, 1, 0], "Size": [4, 1, 0.2] })",
         [](Vector3 p) { return std::abs(p.x) <= 0.1001f && std::abs(p.z) <= 2.0001f && p.y >= 0.5f && p.y <= 1.5f; }},
        {"SpawnCircle", R"("RadiusRange": [2, 3], "HeightRange": [1, 1])",
         [](Vector3 p) {
             return Length(Vector2(p.x, p.z)) >= 1.999f && Length(Vector2(p.x, p.z)) <= 3.001f &&
                    std::abs(p.y - 1) < 1e-4f;
         }},
        {"SpawnSphere", R"("RadiusRange": [2, 2], "HeightRange": [0, 0])",
         [](Vector3 p) { return std::abs(Length(p) - 2) < 1e-3f; }}};
    for (const Case& each : cases) {
        SpawnStochastic& spawner = Spawner(each.Fields, each.Type);
        spawner.Host().SetEulerAngles({0, 90, 0});
        ShareOf(spawner, 200);
        ASSERT_EQ(Spawned.size(), 200) << each.Type;
        for (const Ref<SceneObject> object : Spawned) {
            EXPECT_TRUE(each.Holds(object->Position())) << each.Type << " at " << fmt::format("{}", object->Position());
            EXPECT_THAT(object->Forward(), IsNear(Vector3(1, 0, 0)));
        }
    }
}

TEST_F(SpawnTest, SpawnedBodiesAreThrownAndTurnedAboutTheirOwnAxes) {
    SpawnStochastic& spawner = Spawner(R"("Bounds": { "Size": [0, 0, 2] }, "AffectVelocity": true,
        "VelocityRange": [2, 2], "UpwardVelocityRange": [1, 1], "EscapeVelocityRange": [0, 0],
        "AffectRotation": true, "RotationRange": [90, 90], "AffectPitch": true, "PitchRange": [-90, -90],
        "AffectScale": true, "ScaleRange": [0.5, 0.5], "Reparent": true)");
    spawner.Host().SetEulerAngles({0, 90, 0});
    spawner.Spawn();
    ASSERT_EQ(Spawned.size(), 1);
    SceneObject& pebble = *Spawned[0];
    // The spawner's forward is +x after its yaw, so 2 along it and 1 upward give (2, 1, 0). The
    // escape range of 0 adds nothing.
    EXPECT_THAT(pebble.GetComponent<Rigidbody>()->Velocity(), IsNear(Vector3(2, 1, 0)));
    // Turned with the spawner, pitched up to face the sky, and then yawed about its own up, which points along -x.
    EXPECT_THAT(pebble.Forward(), IsNear(Vector3(0, 0, -1)));
    // The order matters: forward goes from +x to +y with the pitch and then to -z with the yaw.
    // Yawing first would leave it at +y.
    EXPECT_THAT(pebble.Up(), IsNear(Vector3(-1, 0, 0)));
    EXPECT_EQ(pebble.LocalScale(), Vector3(0.5f));
    EXPECT_EQ(pebble.Parent().Get(), &spawner.Host());

    // A scale of 0 is reported as a problem but does not stop the spawn, so the count still rises
    // to 2.
    spawner.ScaleRange = {0, 0};
    spawner.Spawn();
    EXPECT_EQ(Spawned.size(), 2);
    EXPECT_THAT(TakeProblems(),
                ElementsAre("SpawnStochasticLocal.SpawnAttempt(): Attempted spawn with zero or negative scale: 0"));
    EXPECT_EQ(LogContexts.back(), spawner.Host().Identity()) << "about the spawner";
}

TEST_F(SpawnTest, ASubEffectPassesItsOwnerOnToTheEffectsThatItSpawns) {
    SpawnStochastic& spawner = Spawner(R"("IsSubEffect": true, "Objects": [{ "Prefab": "Glint" }])");
    SceneObject& owner = SceneObject::Create("Owner");
    spawner.Host().AddComponent<Pools::PooledEffect>().Init(owner);
    // The owner is set after the scene has loaded, so the spawner is switched off and on before it
    // has to pass that owner on.
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    spawner.Spawn();
    ASSERT_EQ(Spawned.size(), 1);
    EXPECT_EQ(Spawned[0]->GetComponent<Pools::PooledEffect>()->Owner().Get(), &owner);
}

}
}
