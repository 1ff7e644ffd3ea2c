#include "platform/content/Templates.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using ModelsTest = SceneTest;

TEST_F(ModelsTest, ABakedModelLoadsAsItWasWritten) {
    LoadScene(R"({"Name": "Model", "Template": "Tests/Models/Lopsided"})");
    for (const auto& [name, side] : {std::pair("Model/RightArm", 1.0f), std::pair("Model/LeftArm", -1.0f)}) {
        EXPECT_THAT(At(name).Position(), IsNear(Vector3(side, 2, 3)));
        EXPECT_LT(Angle(At(name).Rotation(), FromEuler(20, side * 30, side * 40)), 0.1f);

        const MeshRenderer& renderer = At<MeshRenderer>(name);
        EXPECT_EQ(renderer.Materials.at(0)->AssetName(), "Materials/Glow");
        const Mesh& mesh = *renderer.Mesh;
        ASSERT_EQ(mesh.Indices.size(), 36u);
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]]; };
            const Vector3 facing =
                Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
            const Vector3 outwards = corner(0).Position - Vector3(side * 5, 0, 0);
            EXPECT_THAT(glm::abs(outwards), IsNear(Vector3(1, 2, 3)));
            EXPECT_GT(Dot(facing, outwards), 0);
            EXPECT_THAT(corner(0).Normal, IsNear(Normalized(facing)));
            EXPECT_EQ(corner(0).Color, (Color32{255, 128, 0}));
        }
    }
}

// Plants are drawn by the hundred.
TEST_F(ModelsTest, EachPlantIsOneCheapDrawCall) {
    const std::vector<std::string> paths = Service<ContentFiles>().List("Models/Plants", ".glb");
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
