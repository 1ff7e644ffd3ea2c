/*
 * Builds a terrain with a river, lets NavigationGraph scan it and checks which places are walkable
 * and how long the ways between them are. The helpers turn points into nodes and paths into
 * lengths, so the tests can speak in metres. The graph takes up changes to obstacles a little
 * later, so tests that move or destroy one run the scene for 0.7 seconds before asking again.
 */
#include "platform/navigation/NavigationGraph.h"
#include "platform/navigation/PathRequester.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"

namespace Corvantis {
namespace {

/// Rolling ground from -32 to 32, cut by a river from x = 12 to 18.
class NavigationTest : public PhysicsTest {
protected:
    NavigationTest() {
        std::vector<float> heights;
        // One height per metre, with x running fastest. The bank beyond x = 8 is flat at 0.2, and
        // the hills reach full size, up to 1.4, from x = 0 downwards.
        for (int32_t i = 0; i < 65 * 65; ++i) {
            const float x = i % 65 - 32, z = i / 65 - 32;
            heights.push_back(x > 12 && x < 18 ? -1 : 0.2f + 0.6f * (1 + std::sin(z * 0.5f)) * Clamp01((8 - x) / 8));
        }
        _data.Heights = Heightfield({64, 64}, 65, heights);
        SceneObject& ground = AddObject("Terrain", {-32, 0, -32});
        ground.AddComponent<Terrain>().Data = _data;
        ground.AddComponent<TerrainCollider>();
        // Ground below -0.5 counts as too low to walk on, which shuts out the river bed at -1 but
        // not the banks.
        Graph = Make<NavigationGraph>([](NavigationGraph& graph) { graph.LowestGround = -0.5f; });
    }
    // Ends the scene while _data still exists, since members are destroyed after this body has
    // run.
    ~NavigationTest() override { Restart(); }

    bool CanWalk(Vector3 from, Vector3 to) {
        // Compares the nodes nearest to the points, so a point just off the walkable ground can
        // still count as a start.
        return NavigationGraph::IsPathPossible(Graph->NearestNode(from), Graph->NearestNode(to));
    }

    /// Infinite when there is no way.
    float WalkingDistance(Vector3 from, Vector3 to) {
        std::vector<Vector3> corners;
        float length = Graph->FindPath(from, to, corners) ? 0 : Infinity;
        // Heights are left out, so the expected lengths are plain distances on the map.
        for (size_t i = 1; i < corners.size(); ++i) length += Length(Flattened(corners[i] - corners[i - 1]));
        return length;
    }

    Ref<NavigationGraph> Graph;

private:
    TerrainData _data;
};

TEST_F(NavigationTest, TellsWalkableGroundFromWaterWallsAndTheVoid) {
    AddBox({-10, 2, 0}, {6, 6, 6});
    // Neither this trigger nor the body below may block the ground: the points at z = 0 and z = 10
    // beneath them must stay walkable.
    AddBox({0, 2, 0}, {6, 6, 6}).SetTrigger(true);
    AddBody({0, 2, 10}).Host().SetLocalScale(Vector3(4));

    for (const Vector3& point : {Vector3(0, 0, 0), {0, 0, 10}, {-20, 40, -20}, {-6.5f, 1, 0}, {25, 0, 0}}) {
        const NavigationNode node = Graph->NearestNode(point);
        EXPECT_TRUE(node.IsWalkable) << point.x;
        EXPECT_NEAR(node.Position.y, Terrain::Active()->SampleHeight(node.Position), 0.5f) << point.x;
    }
    // The middle of the river, a place beside the terrain and one so far off that its cell number
    // would not fit an integer.
    for (const Vector3& point : {Vector3(15, 0, 0), {-40, 0, 0}, {1e9f, 0, 0}})
        EXPECT_FALSE(Graph->NearestNode(point).IsWalkable) << point.x;
    EXPECT_FALSE(CanWalk({0, 0, 0}, {-10, 0, 0})) << "into the block";
    EXPECT_TRUE(CanWalk({13.5f, -1, 0}, {0, 0, 0})) << "out of the shallows";
}

TEST_F(NavigationTest, WayLeadsRoundAThinWallUntilItIsDestroyed) {
    BoxCollider& wall = AddBox({-10, 1, 0}, {0.1f, 6, 20});
    // The wall ends at z = 10 and a walker passes half a metre beyond it. Each half of the way is
    // 5 across and 10.5 along, about 11.6, so the detour is some 23 instead of 10.
    const float around = 2 * std::hypot(5.0f, 10.5f);
    EXPECT_NEAR(WalkingDistance({-15, 1, 0}, {-5, 1, 0}), around + 1, 1.5f);

    Destroy(wall.Host());
    RunSeconds(0.7f);
    EXPECT_NEAR(WalkingDistance({-15, 1, 0}, {-5, 1, 0}), 10, 0.2f);
}

TEST_F(NavigationTest, RiverCanBeCrossedOnlyWhileABridgeSpansIt) {
    // Reaches from x = 10.5 to 19.5 and so overlaps both banks, but at a height of 30 it joins
    // nothing until it is lowered.
    BoxCollider& bridge = AddBox({15, 30, 5}, {9, 0.4f, 3});
    RunFrames();
    EXPECT_TRUE(CanWalk({-30, 0, -30}, {10, 0, 30}));
    EXPECT_FALSE(CanWalk({5, 0, 5}, {25, 0, 5}));
    EXPECT_EQ(WalkingDistance({5, 0, 5}, {25, 0, 5}), Infinity);

    bridge.Host().SetPosition({15, 0.2f, 5});
    RunSeconds(0.7f);
    EXPECT_NEAR(WalkingDistance({5, 0, 5}, {25, 0, 5}), 20, 0.2f);
}

TEST_F(NavigationTest, RequestsAreAnsweredLaterUnlessDropped) {
    std::vector<NavigationPath> answers;
    PathRequester& requester = Make<PathRequester>();
    requester.PathCompleted.Add(this, [&](const NavigationPath& path) { answers.push_back(path); });

    requester.RequestPath({0, 0, 0}, {25, 0, 0});
    // Replaces the request before it, so there is one answer and it ends at x = 9.
    requester.RequestPath({0, 0, 0}, {9, 0, 0});
    EXPECT_FALSE(requester.IsDone());
    EXPECT_TRUE(answers.empty());
    RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(requester.IsDone());
    EXPECT_THAT(answers[0].Corners.back(), IsNear(Vector3(9, 0.2f, 0), 0.5f));

    requester.RequestPath({0, 0, 0}, {25, 0, 0});
    RunFrames();
    // A goal that cannot be reached is still answered, with Error set.
    EXPECT_TRUE(answers.at(1).Error);

    requester.RequestPath({0, 0, 0}, {9, 0, 0});
    // Switching the requester off drops the waiting request, so the count stays at 2.
    requester.Host().SetActive(false);
    RunFrames();
    EXPECT_EQ(answers.size(), 2u);
}

}
}
