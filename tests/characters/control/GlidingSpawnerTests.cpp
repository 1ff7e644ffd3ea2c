/*
 * Spawns one barrel from a rotated hatch and follows it through its glide. The barrel starts
 * behind the hatch as a kinematic body, passes a lid that stands in its way, and is handed back to
 * physics at the spawn point. The checks fall at the start, halfway and after the end of the 0.5 s
 * transition.
 */
#include "characters/control/GlidingSpawners.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace Corvantis::Control {
namespace {

class GlidingSpawnerTest : public SceneTest {};

TEST_F(GlidingSpawnerTest, ABarrelGlidesOutOfItsSpawnerThroughEverythingAndThenFalls) {
    // The spawner faces right, so its "back" is the world's -x.
    LoadScene(R"(
        { "Name": "Floor", "Components": [{ "Type": "BoxCollider", "Center": [0, -1, 0], "Size": [40, 2, 40] }] },
        { "Name": "Hatch", "Position": [0, 0, 0], "Rotation": [0, 90, 0], "Components": [
            { "Type": "SpawnCircle", "Objects": [{ "Prefab": "Props/Barrel" }], "RadiusRange": [0, 0],
              "HeightRange": [0, 0], "UseObjectPooling": false },
            { "Type": "CarryableSpawner", "SpawnTransitionFrom": [0, 0, -3], "SpawnTransitionDuration": 0.5 } ] },
        { "Name": "Lid", "Position": [-1.5, 0.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [0.2, 3, 3] }] })");
    RunFrames(1);
    std::vector<Ref<SceneObject>> spawned;
    At<Spawning::SpawnStochastic>("Hatch").SpawnAt({}, {}, &spawned);
    ASSERT_EQ(spawned.size(), 1);
    SceneObject& barrel = *spawned[0];
    // The offset of -3 along the hatch's own z becomes -3 along the world's x after the turn of 90
    // degrees.
    EXPECT_THAT(barrel.Position(), IsNear(Vector3(-3, 0, 0), 0.01f));
    EXPECT_TRUE(barrel.GetComponent<Rigidbody>()->IsKinematic());

    RunSeconds(0.25f);
    // Half of the transition has passed. A linear glide would be at -1.5, right where the lid
    // stands, and the wide band leaves room for easing.
    EXPECT_LT(barrel.Position().x, -0.5f);
    EXPECT_GT(barrel.Position().x, -2.5f);
    RunSeconds(0.5f);
    // The top of the floor is at height 0, so the barrel rests there once it is dynamic again.
    EXPECT_THAT(barrel.Position(), IsNear(Vector3(0, 0, 0), 0.05f));
    EXPECT_FALSE(barrel.GetComponent<Rigidbody>()->IsKinematic());
}

}
}
