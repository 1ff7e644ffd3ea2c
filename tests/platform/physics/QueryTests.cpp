/*
 * Checks rays, sphere casts and overlap queries against shapes whose surfaces can be worked out by
 * hand. The tests run no physics steps, so bodies hang where they were put, and a query has to see
 * changes to transforms, components and activity at once.
 */
#include "platform/physics/PhysicsTest.h"

namespace Corvantis {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsFindTheExactSurfaceOfEachShape) {
    // A ball can't be stretched, so the largest scale counts: radius 0.5 * 4 = 2. The log's
    // straight part ends at z = 2, where a round cap of radius 0.5 begins. The roof is turned onto
    // its edge, with the ridge at the square root of 2.
    LoadScene(R"({"Name": "Ball", "Scale": [1, 4, 2], "Components": [{"Type": "SphereCollider"}]},
        {"Name": "Log", "Position": [10, 0, 0], "Components": [{"Type": "CapsuleCollider", "Height": 5, "Axis": "Z"}]},
        {"Name": "Roof", "Position": [20, 0, 0], "Rotation": [0, 0, 45], "Components": [{"Type": "BoxCollider", "Size": 2}]})");
    struct Case {
        Vector2 Above;
        float Radius;
        Vector3 Point, Normal;
    };
    const float half = std::sqrt(0.5f);
    // Radius 0 makes the cast a plain ray. In the second case the radii add up to 3, so an offset
    // of 1.8 gives the same normal, 1.8 / 3 = 0.6, as 1.2 / 2 does for the ray.
    for (const Case& test : {Case{{1.2f, 0}, 0, {1.2f, 1.6f, 0}, {0.6f, 0.8f, 0}},
                             {{1.8f, 0}, 1, {1.2f, 1.6f, 0}, {0.6f, 0.8f, 0}},
                             {{10, 1.5f}, 0, {10, 0.5f, 1.5f}, {0, 1, 0}},
                             {{10, 2.3f}, 0, {10, 0.4f, 2.3f}, {0, 0.8f, 0.6f}},
                             {{20.5f, 0}, 0, {20.5f, 2 * half - 0.5f, 0}, {half, half, 0}},
                             {{20.3f, 0}, 1, {20, 2 * half, 0}, {0.3f, std::sqrt(0.91f), 0}}}) {
        const auto hit = Physics::SphereCast({test.Above.x, 50, test.Above.y}, test.Radius, {0, -7, 0});
        ASSERT_TRUE(hit) << test.Above.x;
        EXPECT_THAT(hit->Point, IsNear(test.Point, 0.001f));
        EXPECT_THAT(hit->Normal, IsNear(test.Normal, 0.001f));
        // The distance is how far the sphere's centre travels, and the direction's length of 7
        // must not scale it. Second case: 50 - 1.6 - 0.8 * 1 = 47.6.
        EXPECT_NEAR(hit->Distance, 50 - test.Point.y - test.Normal.y * test.Radius, 0.001f);
    }
    // The point is 2.12 from the axis: inside the ball's bounding box but outside its radius of 2.
    EXPECT_FALSE(Physics::Raycast({1.5f, 50, 1.5f}, Direction::Down));
    EXPECT_TRUE(Physics::Linecast({0, 3, 0}, {0, 2, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {0, 2.01f, 0}));
}

TEST_F(QueryTest, CastsSkipWhatTheyStartInAndWhatIsFilteredOut) {
    Rigidbody& self = AddBody({0, 5, 0});
    BoxCollider& water = AddBox({0, 2, 0}, {9, 1, 9});
    water.SetTrigger(true);
    water.Host().SetLayer(LayerFromName("Water"));
    BoxCollider& floor = AddFloor();
    const auto below = [](LayerMask mask, TriggerMode triggers) {
        // The sphere reaches up to 4.6 and the body down to 4.5, so the cast starts in touch with
        // the body and has to pass over it.
        return Physics::SphereCast({0, 4.4f, 0}, 0.2f, Direction::Down, 100, mask, triggers).value().Collider.Get();
    };
    EXPECT_EQ(below(LayerMask::Everything(), TriggerMode::Default), &water);
    EXPECT_EQ(below(LayerMask::Everything(), TriggerMode::Ignore), &floor);
    EXPECT_EQ(below(~LayerMask::Named("Water"), TriggerMode::Include), &floor);
    EXPECT_EQ(Physics::Raycast({0, 5, 0}, Direction::Down)->Collider.Get(), &water);
    EXPECT_EQ(Physics::Raycast({0, 9, 0}, Direction::Down)->Body.Get(), &self);
    // Asks this one collider, so neither the body nor the water in between counts.
    EXPECT_NEAR(floor.Raycast({0, 9, 0}, Direction::Down)->Distance, 9, 1e-4f);
}

TEST_F(QueryTest, QueriesSeeChangesWithoutAStep) {
    SceneObject& parent = AddObject("Parent", {});
    BoxCollider& box = AddBox({}, {1, 1, 1});
    box.Host().SetParent(parent);
    EXPECT_TRUE(Physics::CheckSphere({}, 0.1f));

    parent.SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({}, 0.1f));
    parent.SetLocalScale({4, 1, 1});
    // Stretched by 4, the box reaches from 8 to 12.
    EXPECT_TRUE(Physics::CheckSphere({12, 0, 0}, 0.1f));
    EXPECT_THAT(box.ClosestPointOnBounds({20, 0, 20}), IsNear(Vector3(12, 0, 0.5f)));

    Rigidbody& body = parent.AddComponent<Rigidbody>();
    // A hit names the object that carries the body, not the child with the collider; without a
    // body it names the collider's own object.
    EXPECT_EQ(Physics::Raycast({10, 5, 0}, Direction::Down)->Object.Get(), &parent);
    body.SetDetectCollisions(false);
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 1));
    body.SetDetectCollisions(true);
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 1));
    DestroyNow(body);
    EXPECT_EQ(Physics::Raycast({10, 5, 0}, Direction::Down)->Object.Get(), &box.Host());
    parent.SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 1));
}

TEST_F(QueryTest, OverlapsStopWhenTheBufferIsFull) {
    for (int i = 0; i < 8; ++i) AddBody({i, 0, 0});
    std::array<Ref<Collider>, 5> buffer;
    // A ball at x reaches back to x - 0.5, so those at 0, 1 and 2 are within 1.6 and the one at 3
    // is not.
    EXPECT_EQ(Physics::OverlapSphere({}, 1.6f, buffer).size(), 3u);
    EXPECT_EQ(Physics::OverlapSphere({}, 20, buffer).size(), 5u);
    // The two entries already there must be replaced: if they were kept, the size would be 10.
    std::vector<Ref<Collider>> all(2);
    Physics::OverlapSphereAll({}, 20, all);
    EXPECT_EQ(all.size(), 8u);
}

}
}
