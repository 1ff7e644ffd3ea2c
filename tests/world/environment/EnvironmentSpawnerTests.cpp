/*
 * Runs a spawner for many frames or seconds, then counts and measures the birds it has left at the
 * top of the scene. Spawner writes the two prefab files and a scene around the fields a test
 * passes in, and Spawned collects the active objects of one name. With an interval of 0 one bird
 * appears each frame, which makes the totals exact.
 */
#include "world/environment/EnvironmentSpawner.h"
#include "world/environment/EnvironmentTest.h"

namespace Corvantis::Environment {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class EnvironmentSpawnerTest : public EnvironmentTest {
protected:
    /// A spawner at (5, 1, 5) of two kinds of bird, with these further fields.
    EnvironmentSpawner& Spawner(std::string_view fields) {
        AddFile("Gull.json", "{}");
        AddFile("Tern.json", "{}");
        Load(Format(R"({{"Name": "Nest", "Position": [5, 1, 5],
            "Components": [{{"Type": "EnvironmentSpawner", {0}}}]}})",
                    fields));
        return At<EnvironmentSpawner>("Nest");
    }

    static std::vector<Ref<SceneObject>> Spawned(std::string_view name) {
        std::vector<Ref<SceneObject>> found = TopObjects();
        std::erase_if(found, [&](Ref<SceneObject> object) { return object->Name() != name || !object->ActiveSelf(); });
        return found;
    }
};

TEST_F(EnvironmentSpawnerTest, ChoosesByWeightAndPlacesInTheRing) {
    Spawner(R"("Objects": [{"Prefab": "Gull", "Weight": 1}, {"Prefab": "Tern", "Weight": 3}],
               "IntervalRange": [0, 0], "RadiusRange": [2, 3], "ElevationRange": [0.5, 1])");
    RunFrames(800);
    const auto gulls = Spawned("Gull");
    const auto terns = Spawned("Tern");
    EXPECT_EQ(gulls.size() + terns.size(), 800);
    // Weights of 1 and 3 give the terns 3 / 4, about 600 of 800; the tolerance allows 32 either
    // way.
    EXPECT_NEAR(terns.size() / 800.0, 0.75, 0.04);

    std::vector<float> radii, heights;
    for (const auto& birds : {gulls, terns}) {
        for (const Ref<SceneObject> bird : birds) {
            // The radius is measured flat, around the spawner's x and z, and the height from its y
            // of 1.
            radii.push_back(Distance(Vector2(bird->Position().x, bird->Position().z), Vector2(5, 5)));
            heights.push_back(bird->Position().y - 1);
        }
    }
    EXPECT_THAT(radii, Each(AllOf(Ge(2 - 1e-4f), Le(3 + 1e-4f))));
    EXPECT_THAT(heights, Each(AllOf(Ge(0.5f - 1e-4f), Le(1 + 1e-4f))));
}

TEST_F(EnvironmentSpawnerTest, AWeightlessFirstOptionIsNeverChosen) {
    Spawner(
        R"("Objects": [{"Prefab": "Gull", "Weight": 0}, {"Prefab": "Tern", "Weight": 1}], "IntervalRange": [0, 0])");
    RunFrames(200);
    EXPECT_EQ(Spawned("Gull").size(), 0);
    EXPECT_EQ(Spawned("Tern").size(), 200);
}

TEST_F(EnvironmentSpawnerTest, OutsideItsRangeItStillWaitsForTheNextAttempt) {
    EnvironmentSpawner& spawner = Spawner(R"("Objects": [{"Prefab": "Gull", "Weight": 1}], "IntervalRange": [1, 1],
        "EnvironmentAffectsSpawning": true, "PollutionRange": [0, 0.3])");
    Pollute(1);
    RunSeconds(2.5f);
    EXPECT_EQ(Spawned("Gull").size(), 0);

    // Painted at 2.5 seconds, between two attempts. A refused attempt still uses up its interval,
    // so the bird comes at about 3 seconds, between the checks at 2.9 and 3.1.
    Pollute(0.25f);
    RunSeconds(0.4f);
    EXPECT_EQ(Spawned("Gull").size(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Spawned("Gull").size(), 1);

    spawner.Objects.clear();
    // With nothing to choose from, neither a direct attempt nor two more intervals may add a bird.
    spawner.AttemptToSpawn(nullptr);
    RunSeconds(2);
    EXPECT_EQ(Spawned("Gull").size(), 1);
}

}
}
