/*
 * Checks how models, images, shaders and materials are read from content files, and what happens
 * when one is damaged. Glb builds a tiny binary model in memory, and swapping one piece of its
 * JSON gives each kind of damage. A damaged file that is loaded directly throws an error naming
 * it, while a template that merely refers to one still loads, leaves the reference empty and
 * reports a problem.
 */
#include "platform/content/Templates.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A root with a child that is moved along x, turned about y, and shows one anticlockwise triangle.
constexpr std::string_view Triangle = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Root", "children": [1]},
              {"name": "Fin", "mesh": 0, "translation": [2, 3, 4], "rotation": [0, 0.7071068, 0, 0.7071068]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}], "materials": [{"name": "Glow"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";

// Builds a binary glTF file from the JSON above, with the first occurrence of one text replaced by
// another. The defaults change nothing. The text must occur, since replace throws when find comes
// back without a position.
std::string Glb(std::string_view from = "Root", std::string_view to = "Root") {
    std::string json(Triangle);
    json.replace(json.find(from), from.size(), to);
    // A chunk's length must be a multiple of 4, and JSON is padded with spaces: 701 characters
    // become 704.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Nine floats make the 36 bytes that the JSON promises for its buffer.
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const auto bytes = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto word = [&](size_t value) { return bytes(static_cast<uint32_t>(value)); };
    const std::string chunks = word(json.size()) + "JSON" + json + word(36) + word(0x004E4942) + bytes(positions);
    // The length in the header counts the header's own 12 bytes: the mark, the version and the
    // length itself.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

using RenderAssets = SceneTest;

TEST_F(RenderAssets, AModelBecomesAMirroredTreeOfRenderers) {
    AddFile("Models/Test.glb", Glb());
    LoadScene(R"({"Name": "Fish", "Template": "Models/Test"})");
    const auto& renderer = At<MeshRenderer>("Fish/Fin");
    EXPECT_EQ(renderer.Materials.at(0), Assets::Load<Material>("Materials/Glow"));
    // A single mesh can be loaded by the model's path and the name of the node that shows it.
    EXPECT_EQ(Assets::Load<Mesh>("Models/Test#Fin")->Indices, renderer.Mesh->Indices);

    const auto corner = [&](size_t i) {
        return renderer.Host().TransformPoint(renderer.Mesh->Vertices[renderer.Mesh->Indices[i]].Position);
    };
    // In the file the second vertex ends up at (2, 3, 3), and the triangle faces along x.
    EXPECT_THAT(corner(2), IsNear(Vector3(-2, 3, 3)));
    // Mirroring x alone would turn the triangle inside out, so the order of its corners is
    // reversed as well; this is why the file's second vertex is found at corner 2. The face that
    // looked along x now looks left.
    EXPECT_THAT(Cross(corner(1) - corner(0), corner(2) - corner(0)), IsNear(Direction::Left));
}

TEST_F(RenderAssets, TheCornersOfAFacetedModelShareTheNormalOfTheirFacesTogether) {
    // A box: each corner is three vertices, one for each face that meets there.
    LoadScene(R"({"Name": "Floor", "Template": "Tests/Models/Floor"})");
    const Mesh& box = *At<MeshRenderer>("Floor").Mesh;
    ASSERT_EQ(box.Vertices.size(), 24u);
    for (const Vertex& vertex : box.Vertices) {
        // The box reaches from y = -1 to 0, so adding 0.5 puts its middle at the origin and the
        // signs give the corner's direction.
        const Vector3 outwards{Sign(vertex.Position.x), Sign(vertex.Position.y + 0.5f), Sign(vertex.Position.z)};
        EXPECT_THAT(Vector3(vertex.Custom), IsNear(Normalized(outwards))) << fmt::format("{}", vertex.Position);
        // A face's normal and the corner's diagonal have the product 1 / sqrt(3) = 0.577. A normal
        // smoothed over the three faces would give 1.
        EXPECT_LT(Dot(vertex.Normal, Normalized(outwards)), 0.6f) << "the faces stay flat";
    }
}

TEST_F(RenderAssets, ADamagedModelIsAnErrorThatNamesIt) {
    // In turn: an empty file, one cut short, more vertices than the buffer holds, too few for a
    // triangle, a node that is its own child, a mesh and an accessor that don't exist, and
    // positions used as indices.
    for (const std::string& bytes : {std::string(), Glb().substr(0, 100), Glb("\"count\": 3", "\"count\": 300"),
                                     Glb("\"count\": 3", "\"count\": 2"), Glb("\"children\": [1]", "\"children\": [0]"),
                                     Glb("\"mesh\": 0", "\"mesh\": 7"), Glb("\"POSITION\": 0", "\"POSITION\": 5"),
                                     Glb("\"material\": 0", "\"indices\": 0")}) {
        AddFile("Models/Test.glb", bytes);
        EXPECT_THAT([] { Templates::Load("Models/Test"); }, ThrowsMessage<ContentError>(HasSubstr("Models/Test.glb")));
    }
}

TEST_F(RenderAssets, ADamagedImageOrShaderIsAnErrorThatNamesIt) {
    // 45 bytes hold the PNG signature and the image header, 33 together, but not the pixels, so
    // the size can be read and the decoding must fail.
    AddFile("Torn.png", PixelBuffer({8, 8}).EncodePng().substr(0, 45));
    EXPECT_THAT([] { Assets::Load<Sprite>("Torn"); }, ThrowsMessage<ContentError>(HasSubstr("Torn.png")));
    AddFile("Shaders/Lost.glsl", "\n#include \"Nothing.glsl\"");
    EXPECT_THAT([] { Assets::Load<Shader>("Shaders/Lost"); },
                ThrowsMessage<ContentError>(HasSubstr("Shaders/Lost.glsl:2: Shaders/Nothing.glsl")));
}

TEST_F(RenderAssets, WhatNamesADamagedModelOrImageGoesOnWithoutIt) {
    AddFile("Models/Test.glb", Glb().substr(0, 100));
    AddFile("Torn.png", PixelBuffer({8, 8}).EncodePng().substr(0, 45));
    AddFile("Holder.json", R"({ "Components": [{ "Type": "SpriteRenderer", "Sprite": "Torn" }],
                               "Children": [{ "Name": "Model", "Template": "Models/Test", "Scale": 2 }] })");
    const SceneObject& holder = Templates::Load("Holder");
    EXPECT_FALSE(holder.GetComponent<SpriteRenderer>()->Sprite);
    EXPECT_EQ(holder.Child(0).Name(), "Model");
    EXPECT_EQ(holder.Child(0).ChildCount(), 0);
    // The order matters to ElementsAre: the child's model is reported before the sprite of the
    // holder itself.
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(HasSubstr("Models/Test.glb"), HasSubstr("Holder.json:1: Sprite: Torn.png")));
}

TEST_F(RenderAssets, AMaterialNamesNumbersColoursImagesAndRenderTextures) {
    AddFile("Noise.png", PixelBuffer({4, 2}).EncodePng());
    AddFile("Noise.json", R"({"Wrap": "Repeat"})");
    AddFile("Map.json", R"({"Size": [32, 16]})");
    // The values carry no type. Three numbers and a "#" text both become colours, and a name
    // becomes an image or a render texture depending on the files found under it: Noise has a
    // picture, Map just a JSON file with a size.
    AddFile("Mixed.json", R"({"Shader": "Shaders/Lit",
        "Properties": {"_A": 2, "_B": [1, 0, 1], "_C": "#00FF00", "_D": "Noise", "_E": "Map"}})");
    const PropertyBlock& block = Assets::Load<Material>("Mixed")->Properties;
    EXPECT_EQ(block.GetFloat("_A"), 2);
    EXPECT_EQ(block.GetColor("_B"), Color::Magenta);
    EXPECT_EQ(block.GetColor("_C"), Color::Green);
    EXPECT_EQ(block.GetTexture("_D")->Wrap, TextureWrap::Repeat);
    EXPECT_EQ(block.GetTexture("_E"), Assets::Load<RenderTexture>("Map"));
}

}
}
