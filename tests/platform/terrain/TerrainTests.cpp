/*
 * Checks terrain data as loaded from images, and then terrain and mesh colliders in the physics
 * world. The loading tests write small files and read heights, slopes and weights back. The
 * physics tests build ground from a height function, put bodies or casts on it, and compare the
 * results with the height query or with plain geometry.
 */
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"

namespace Corvantis {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class TerrainTest : public PhysicsTest {
protected:
    static constexpr int32_t Side = 65;

    /// Spans -32..32.
    Terrain& AddTerrain(FunctionRef<float(float x, float z)> heightAt) {
        // The 10 added here and the object's y of -10 cancel out, so the world height is what
        // heightAt returns: 2 is stored as 12 and stands at 2. Sample 0 is the corner at (-32,
        // -32), 64 is (32, -32), and 65 starts the next row at (-32, -31).
        std::vector<float> heights;
        for (int32_t i = 0; i < Side * Side; ++i) heights.push_back(heightAt(i % Side - 32, i / Side - 32) + 10);
        _data.Size = {64, 1, 64};
        _data.Heights = Heightfield({64, 64}, Side, heights);
        SceneObject& object = AddObject("Terrain", {-32, -10, -32});
        object.AddComponent<TerrainCollider>();
        return object.AddComponent<Terrain>([&](Terrain& terrain) { terrain.Data = _data; });
    }

    // SampleHeight leaves out the object's own height, hence the same 10 taken off again.
    static float GroundAt(Vector3 point) { return Terrain::Active()->SampleHeight(point) - 10; }

    static Rigidbody& AddSlipperyRunner(Vector3 position) {
        // Reaches the colliders that exist by now, so the ground has to be added before the
        // runner.
        for (const Ref<Collider> ground : FindComponents<Collider>()) ground->SetFriction(0, 0);
        Rigidbody& runner = AddBody<CapsuleCollider>(position);
        runner.FreezeRotation = true;
        runner.GetComponent<Collider>()->SetFriction(0, 0);
        return runner;
    }

    // The body of a destructor runs before the members go, so Restart happens while _data still
    // exists.
    ~TerrainTest() override { Restart(); }

private:
    TerrainData _data;
};

// The image is a string literal with the s suffix because it contains zero bytes, at which a plain
// C string would end.
TEST_F(TerrainTest, LoadsSixteenBitHeightsAndLayerWeightsWithZTowardsTheTop) {
    // The top row is white, and the bottom row 0 and 100.
    AddFile("Heights.png",
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x10"
            "\x00\x00\x00\x00\x07\x4d\x8e\xbb\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x04\x0c\x40\x90"
            "\x02\x00\x1e\x50\x04\x61\xbc\xae\x67\xfe\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s);
    PixelBuffer weights({2, 1});
    weights.At(0, 0) = {51, 0, 255};
    weights.At(1, 0) = {255, 255, 0};
    AddFile("Weights.png", weights.EncodePng());
    AddFile("Ramp.json",
            R"({"Size": [10, 10, 10], "HeightMap": "Heights", "WeightMap": "Weights", "Layers": [{}, {}, {}]})");

    const TerrainData& data = *Assets::Load<TerrainData>("Ramp");
    EXPECT_NEAR(data.Heights.HeightAt({10, 0, 0}), 1000 / 65535.0f, 1e-5f);
    // A point outside the field takes the height at the nearest edge, here the white top row: 1
    // times the size of 10.
    EXPECT_NEAR(data.Heights.HeightAt({-5, 0, 50}), 10, 1e-5f);
    // The ground climbs about 10 over a depth of 10, which is 45 degrees.
    EXPECT_NEAR(data.SteepnessAt(0.2f, 0.7f), 45, 0.01f);
    // The first layer gets what red and green leave: 1 - 51 / 255 = 0.8. Blue is full but has no
    // layer among these three.
    EXPECT_NEAR(data.WeightAt(0, 0, 0), 0.8f, 1e-5f);
    // Red and green are both full here, so the two layers share the ground, half each.
    EXPECT_NEAR(data.WeightAt(1, 0, 2), 0.5f, 1e-5f);
    EXPECT_THROW(data.WeightAt(0, 0, 3), std::out_of_range);
}

TEST_F(TerrainTest, FaultyMapsAreRefusedByName) {
    AddFile("Oblong.png", PixelBuffer({3, 2}).EncodePng());
    // A PNG's signature and header chunk take 33 bytes, so 45 keep the size readable and lose the
    // pixels.
    AddFile("Cut.png", PixelBuffer({8, 8}).EncodePng().substr(0, 45));
    for (const auto& [field, file] : {std::pair("HeightMap", "Oblong"), {"HeightMap", "Cut"}, {"WeightMap", "Cut"}}) {
        AddFile("Bad.json", Format(R"({{"{0}": "{1}"}})", field, file));
        EXPECT_THAT([] { Assets::Load<TerrainData>("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr(file)));
    }
}

TEST_F(TerrainTest, CastsAgreeWithTheHeightQuery) {
    AddTerrain([](float x, float z) { return 2 * std::sin(x * 0.4f) * std::cos(z * 0.3f); });
    for (int i = 0; i < 400; ++i) {
        // Every fourth lies on a vertex or an edge.
        const Vector3 above(i % 20 * 2.25f - 22, 6, i / 20 * 2.25f - 22);
        // The slanted cast falls at most 8, from 6 to -2, and so drifts up to 4 in x and 6.4 in z.
        // From the last start at 20.75 that still ends within the field's 32.
        for (const Vector3& direction : {Direction::Down, Vector3(0.5f, -1, 0.8f)}) {
            const auto hit = Physics::Raycast(above, direction);
            ASSERT_TRUE(hit) << i;
            ASSERT_NEAR(hit->Point.y, GroundAt(hit->Point), 0.001f) << i;

            const auto sphereHit = Physics::SphereCast(above, 0.4f, direction);
            ASSERT_TRUE(sphereHit) << i;
            const Vector3 center = above + Normalized(direction) * sphereHit->Distance;
            // At the reported distance the sphere of 0.4 just touches, so a slightly larger one
            // overlaps the ground and a slightly smaller one does not.
            ASSERT_TRUE(Physics::CheckSphere(center, 0.402f) && !Physics::CheckSphere(center, 0.398f)) << i;
        }
    }
    EXPECT_FALSE(Physics::Raycast({33, 6, 0}, Direction::Down));
}

TEST_F(TerrainTest, CapsuleCrossesSeamsWithoutCatching) {
    AddTerrain([](float x, float) { return x / 4; });
    Rigidbody& runner = AddSlipperyRunner({0, 1.02f, -20});
    runner.SetVelocity({0, 0, 7});
    RunSeconds(0.2f);
    const Vector3 normal = Normalized(Vector3(-1, 4, 0));
    for (int step = 0; step < 200; ++step) {
        RunFrames();
        // Without friction the runner may slide down the slope in x, so the checks cover its speed
        // along z and its speed off the surface, where a catch on an edge would show.
        ASSERT_NEAR(runner.Velocity().z, 7, 0.01f) << step;
        ASSERT_NEAR(Dot(runner.Velocity(), normal), 0, 0.01f) << step;
    }
}

TEST_F(TerrainTest, BodiesLandOnTheSurfaceAndAreLiftedOutOfIt) {
    AddTerrain([](float x, float) { return std::abs(x) < 4 ? std::abs(x) / 2 - 2 : 0; });
    Rigidbody& shot = AddBody({10, 20, 0});
    shot.SetVelocity({0, -60, 0});
    Rigidbody& buried = AddBody({15, -3, 0});
    Rigidbody& crate = AddBody<BoxCollider>({20, 2, 0});
    crate.SetRotation(FromEuler(20, 10, 30));
    Rigidbody& inValley = AddBody({0, 0, 0.3f});
    for (int step = 0; step < 250; ++step) {
        RunFrames();
        ASSERT_GT(shot.Position().y, 0.49f);
        // The buried body has to come up gently; a hard push would throw it above this height.
        ASSERT_LT(buried.Position().y, 0.6f);
    }
    for (Rigidbody* body : {&shot, &buried, &crate}) EXPECT_NEAR(body->Position().y, 0.5f, 0.01f);
    // Both sides of the valley rise 1 for every 2 across, so a ball of radius 0.5 touches them
    // with its centre 0.5 * sqrt(1 + 0.25), about 0.56, above the bottom at -2.
    EXPECT_NEAR(inValley.Position().y, -2 + 0.5f * std::sqrt(1.25f), 0.01f);
    for (Rigidbody* body : {&shot, &buried, &crate, &inValley}) EXPECT_TRUE(body->IsSleeping());
}

TEST_F(TerrainTest, MeshCollidersScaleAndAreAsSmooth) {
    Mesh planks;
    for (int i = 0; i < 12; ++i) planks.AddQuad({{i, 1, -1}}, {{i, 1, 1}}, {{i + 1, 1, 1}}, {{i + 1, 1, -1}});
    SceneObject& bridge = AddObject("Bridge", {0, -2, 0});
    // The planks lie at 1 * 2 - 2 = 0 and reach from x = -12 to 0 and z = -3 to 3. The negative x
    // mirrors the triangles, yet the upper side must stay the solid one, as the two casts check.
    bridge.SetLocalScale({-1, 2, 3});
    bridge.AddComponent<MeshCollider>().SetMesh(planks);
    EXPECT_THAT(Physics::Raycast({-5, 9, 2.9f}, Direction::Down).value().Point, IsNear(Vector3(-5, 0, 2.9f)));
    EXPECT_FALSE(Physics::Raycast({-5, -9, 0}, Direction::Up));

    Rigidbody& runner = AddSlipperyRunner({-0.5f, 1, 0.2f});
    RunSeconds(0.2f);
    runner.SetVelocity({-5.3f, 0, 0});
    for (int step = 0; step < 90; ++step) {
        RunFrames();
        ASSERT_THAT(runner.Velocity(), IsNear(Vector3(-5.3f, 0, 0), 0.1f)) << step;
    }
}

}
}
