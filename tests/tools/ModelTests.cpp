/*
 * Loads baked models through scene templates and measures the meshes that come out: their
 * placement, winding, normals and colours, the coarse meshes that low quality settings draw, and
 * the cost of plants. The scene fixture supplies the loading and the frames. The quality test also
 * goes through shared services, setting the quality and reading the triangle count back after a
 * draw.
 */
#include "platform/content/Templates.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using ModelsTest = SceneTest;

TEST_F(ModelsTest, ABakedModelLoadsAsItWasWritten) {
    LoadScene(R"({"Name": "Model", "Template": "Tests/Models/Lopsided"})");
    // The sign mirrors the expected values, so one set of checks serves both arms.
    for (const auto& [name, side] : {std::pair("Model/RightArm", 1.0f), std::pair("Model/LeftArm", -1.0f)}) {
        EXPECT_THAT(At(name).Position(), IsNear(Vector3(side, 2, 3)));
        EXPECT_LT(Angle(At(name).Rotation(), FromEuler(20, side * 30, side * 40)), 0.1f);

        const MeshRenderer& renderer = At<MeshRenderer>(name);
        EXPECT_EQ(renderer.Materials.at(0)->AssetName(), "Materials/Glow");
        const Mesh& mesh = *renderer.Mesh;
        // Twelve triangles, as a box has. The loop below reads three indices at a time, so it
        // relies on this count.
        ASSERT_EQ(mesh.Indices.size(), 36u);
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]]; };
            // The cross product of two edges is perpendicular to the triangle, and its sign
            // follows the order of the corners. A mirrored arm whose corners kept their order
            // would face inwards here.
            const Vector3 facing =
                Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
            // The box's centre lies 5 along x in the mesh's own space, so a right arm's corner at
            // (6, 2, 3) gives (1, 2, 3).
            const Vector3 outwards = corner(0).Position - Vector3(side * 5, 0, 0);
            EXPECT_THAT(glm::abs(outwards), IsNear(Vector3(1, 2, 3)));
            EXPECT_GT(Dot(facing, outwards), 0);
            EXPECT_THAT(corner(0).Normal, IsNear(Normalized(facing)));
            EXPECT_EQ(corner(0).Color, (Color32{255, 128, 0}));
        }
    }
}

TEST_F(ModelsTest, TheTwoLowestQualitiesDrawRoundPartsInTheirCoarseMeshes) {
    LoadScene(R"({"Name": "Model", "Template": "Tests/Models/Pebble"},
        {"Position": [0, 0.5, -5], "Components": [{"Type": "Camera", "Background": "Color"}]})");
    const Mesh& slab = *At<MeshRenderer>("Model").Mesh;
    const Mesh& pebble = *At<MeshRenderer>("Model/Pebble").Mesh;
    EXPECT_FALSE(slab.Coarse);
    ASSERT_TRUE(pebble.Coarse);
    // Fewer than half the triangles, yet nearly the same bounds, so the shape keeps its size when
    // the quality changes.
    EXPECT_LT(pebble.Coarse->Indices.size() * 2, pebble.Indices.size());
    EXPECT_EQ(pebble.Coarse->SubmeshCount(), 2u);
    EXPECT_THAT(pebble.Coarse->LocalBounds().Extents, IsNear(pebble.LocalBounds().Extents, 0.05f));

    // Clears the counts before drawing, so that triangles from an earlier quality don't add to the
    // result.
    const auto drawn = [&](int32_t quality) {
        Service<GraphicsQuality>().SetIndex(quality);
        Service<RenderStats>() = {};
        RunFrames();
        return Service<RenderStats>().Triangles;
    };
    // Each draws the scene at a smaller size or with more samples, which costs a triangle more to copy to the screen.
    EXPECT_EQ(drawn(3), (slab.Indices.size() + pebble.Indices.size()) / 3 + 1);
    // The slab has no coarse mesh, so its full triangle count is expected here too.
    for (const int32_t quality : {0, 1}) {
        EXPECT_EQ(drawn(quality), (slab.Indices.size() + pebble.Coarse->Indices.size()) / 3 + 1) << quality;
    }
}

// Plants are drawn by the hundred.
TEST_F(ModelsTest, EachPlantIsOneCheapDrawCall) {
    const std::vector<std::string> paths = Service<ContentFiles>().List("Models/Plants", ".glb");
    // With no plants listed, the loop would check nothing and pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const SceneObject& plant = Templates::Load(path.substr(0, path.rfind('.')));
        const MeshRenderer& renderer = *plant.GetComponent<MeshRenderer>();
        EXPECT_TRUE(plant.Children().empty()) << path;
        EXPECT_EQ(renderer.Materials.size(), 1u) << path;
        EXPECT_LE(renderer.Mesh->Indices.size() / 3, 300u) << path;
    }
}

}
}
