/*
 * Draws small scenes and checks single pixels of the result, covering orientation, culling,
 * instancing, depth, outlines, blending, sprites, render textures, the overlay and shader errors.
 * The fixture's camera makes positions easy to turn into pixels: x and y in units become 32 + 16 *
 * x and 32 + 16 * y, counted from the lower left. Tests add quads or meshes, often with a shader
 * written on the spot, capture a picture and compare colours well inside or outside the shapes.
 */
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PictureTest.h"

namespace Corvantis {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// An orthographic camera at z = -5 sees x and y from -2 to 2, at 16 pixels a unit.
class RenderedPicture : public PictureTest {
protected:
    RenderedPicture() {
        LoadScene(R"({"Name": "Camera", "Position": [0, 0, -5], "Components": [
            {"Type": "Camera", "Orthographic": true, "OrthographicSize": 2, "Background": "Color"}]})");
    }

    // A quad is one unit wide, so at scale 1 it covers 8 pixels to each side of its middle. The
    // colour goes into the renderer's own properties, and the shared material stays as it was
    // loaded.
    static MeshRenderer& AddQuad(Vector3 position, Color color, std::string_view material = "Materials/Unlit") {
        auto& renderer = Make<MeshRenderer>();
        renderer.Host().SetPosition(position);
        renderer.Mesh = Graphics::Quad();
        renderer.Materials = {Assets::Load<Material>(material)};
        renderer.Properties.SetColor("_Tint", color);
        return renderer;
    }

    // Writes a shader and a material that uses it, and returns the loaded asset itself: changes to
    // it reach the quads that name the same path. The declarations stand in the fragment part, and
    // color is any GLSL expression for a vec4.
    static Material& AddMaterial(const std::string& name, const std::string& declarations, const std::string& color) {
        AddFile("Shaders/" + name + ".glsl", R"(#include "Include/Common.glsl"
            VARYING vec2 uv;
            #ifdef VERTEX
            void main() { uv = inUv; gl_Position = ToClip(WorldPosition()); }
            #else
            )" + declarations +
                                                 "\nvoid main() { outColor = " + color + "; }\n#endif");
        AddFile("Materials/" + name + ".json", R"({"Shader": "Shaders/)" + name + "\"}");
        return *Assets::Load<Material>("Materials/" + name);
    }
};

TEST_F(RenderedPicture, XIsRightYIsUpAndSmallerZIsNearerAtEveryQuality) {
    AddQuad({1, 0, 0}, Color::Red);
    // One unit nearer than the blue quad at the same x and y, but added before it, so green wins
    // by depth and not by being drawn last.
    AddQuad({0, 1, -1}, Color::Green);
    AddQuad({0, 1, 0}, Color::Blue);
    for (const bool orthographic : {true, false}) {
        At<Camera>("Camera").Orthographic = orthographic;
        for (int32_t quality = 0; quality <= GraphicsQuality::HighestIndex; ++quality) {
            Service<GraphicsQuality>().SetIndex(quality);
            const PixelBuffer picture = Capture();
            EXPECT_THAT(picture.At(45, 32), IsColor(Color::Red));
            EXPECT_THAT(picture.At(32, 45), IsColor(Color::Green));
            // 18 mirrors 45 in a picture of 64 pixels (63 - 45), so a flipped picture would show a
            // quad here.
            EXPECT_THAT(picture.At(18, 32), IsColor(Color::Black));
            EXPECT_THAT(picture.At(32, 18), IsColor(Color::Black));
        }
    }
}

TEST_F(RenderedPicture, OnlyClockwiseFrontsShowEvenWhenMirrored) {
    // Half a turn shows the quad's back, which is culled.
    AddQuad({-1, 0, 0}, Color::Red).Host().SetEulerAngles({0, 180, 0});
    AddQuad({0, 0, 0}, Color::Green);
    // A negative scale reverses the winding on screen. The front must still count as the front, so
    // the renderer has to allow for the mirrored transform.
    AddQuad({1, 0, 0}, Color::Blue).Host().SetLocalScale({-1, 1, 1});
    const PixelBuffer picture = Capture();
    EXPECT_THAT(picture.At(16, 32), IsColor(Color::Black));
    EXPECT_THAT(picture.At(32, 32), IsColor(Color::Green));
    EXPECT_THAT(picture.At(48, 32), IsColor(Color::Blue));
}

TEST_F(RenderedPicture, ASlotsBlockColoursOneOfTwoInstancesOfOneCall) {
    Service<GraphicsQuality>().SetIndex(2);
    AddQuad({-1, 0, 0}, Color::White);
    MeshRenderer& flashing = AddQuad({1, 0, 0}, Color::White);
    // A slot's block goes before the renderer's own, which keeps its white tint and shows again
    // once the slot is cleared.
    flashing.SlotProperties(0).SetColor("_Tint", Color::Red);

    const PixelBuffer picture = Graphics::CaptureScreen();
    // Different tints must not split the two quads into two calls.
    EXPECT_EQ(Service<RenderStats>().DrawCalls, 1u);
    EXPECT_THAT(picture.At(16, 32), IsColor(Color::White));
    EXPECT_THAT(picture.At(48, 32), IsColor(Color::Red));

    flashing.SlotProperties(0).Clear();
    EXPECT_THAT(Capture().At(48, 32), IsColor(Color::White));
}

TEST_F(RenderedPicture, AParameterComesFromTheBlockTheMaterialTheGlobalsOrTheShader) {
    Material& material =
        AddMaterial("Level", "#pragma default _Level 0.2\nuniform float _Level;", "vec4(_Level, 0, 0, 1)");
    MeshRenderer& quad = AddQuad({0, 0, 0}, Color::White, "Materials/Level");
    AddQuad({1, 0, 0}, Color::White, "Materials/Level");
    float level = 0.2f;
    EXPECT_THAT(Capture().At(32, 32), IsColor(Color{level, 0, 0}));
    // Each source overrides those before it, and the earlier ones stay set: 0.2 from the shader,
    // then 0.4, 0.6 and 0.8. If the order of precedence were different, an older value would still
    // show.
    for (PropertyBlock* source : {&Graphics::Globals(), &material.Properties, &quad.Properties}) {
        source->SetFloat("_Level", level += 0.2f);
        EXPECT_THAT(Capture().At(32, 32), IsColor(Color{level, 0, 0}));
    }
    // The second quad has no value of its own, so it stays at the material's 0.6 while the first
    // shows 0.8.
    EXPECT_THAT(Capture().At(48, 32), IsColor(Color{0.6f, 0, 0}));
}

TEST_F(RenderedPicture, WhatATestedMaterialLeavesCanBeCoveredAndBehindDrawsOnlyWhereSomethingIsNearer) {
    Material& tested = AddMaterial("Tested", "", "vec4(0, 1, 0, 1)");
    // Test compares with the depth already there but writes none, so a later material can cover it
    // even from further away.
    tested.Depth = DepthMode::Test;
    tested.Order = 1;
    Material& later = AddMaterial("Later", "", "vec4(0, 0, 1, 1)");
    later.Order = 2;
    Material& behind = AddMaterial("Behind", "", "vec4(1, 1, 0, 1)");
    behind.Depth = DepthMode::Behind;
    behind.Order = 3;
    // One behind the other from the nearest, each a little further right; the last lies across the lower half.
    AddQuad({-0.5f, 0, 0}, Color::Red);
    AddQuad({0, 0, 1}, Color::White, "Materials/Tested");
    AddQuad({0.75f, 0, 2}, Color::White, "Materials/Later");
    AddQuad({0, -0.5f, 3}, Color::White, "Materials/Behind").Host().SetLocalScale({3, 1, 1});

    const PixelBuffer picture = Capture();
    EXPECT_THAT(picture.At(28, 36), IsColor(Color::Red));
    // Here the tested quad stands alone. Four pixels further right the blue one, which is further
    // away but drawn later, covers it.
    EXPECT_THAT(picture.At(34, 36), IsColor(Color::Green));
    EXPECT_THAT(picture.At(38, 36), IsColor(Color::Blue));
    // Yellow appears over the red quad at 20 and the blue one at 44, since both are nearer than
    // it. At 54 the quad is there too, but nothing is in front of it, so the background stays.
    EXPECT_THAT(picture.At(20, 28), IsColor(Color::Yellow));
    EXPECT_THAT(picture.At(44, 28), IsColor(Color::Yellow));
    EXPECT_THAT(picture.At(54, 28), IsColor(Color::Black));
}

TEST_F(RenderedPicture, TheCreatureInPlayIsOutlinedOverAWallThroughItAndSeenThroughAWallInFrontOfIt) {
    // An egg of radius 1.16 and 2.9 high, in the middle, with the materials of a creature's body and an outline of 4
    // pixels.
    auto& egg = Make<MeshRenderer>();
    egg.Mesh = Assets::Load<Mesh>("Models/Pickups/Egg#0");
    egg.Materials = {Assets::Load<Material>("Materials/Creatures/Lit"),
                     Assets::Load<Material>("Materials/Creatures/Outline"),
                     Assets::Load<Material>("Materials/Creatures/Hidden")};
    // 0.25 units at 16 pixels a unit are the outline's 4 pixels.
    egg.Properties.SetFloat("_Width", 0.25f);
    egg.Host().SetLocalScale(Vector3(4));
    const Color outline = *Assets::Load<Material>("Materials/Creatures/Outline")->Properties.GetColor("_OutlineColor");
    // Through its middle on the right; a good way in front of it at the top; and just in front of it at the bottom.
    AddQuad({1.5f, 0, 0}, Color::Red).Host().SetLocalScale({2, 4, 1});
    AddQuad({0, 1.5f, -3}, Color::Green).Host().SetLocalScale({4, 1, 1});
    AddQuad({0, -1.5f, -1.5f}, Color::Blue).Host().SetLocalScale({4, 1, 1});

    const PixelBuffer picture = Capture();
    // The radius of 1.16 is 18.6 pixels, so the outline covers about 18.6 to 22.6 from the middle:
    // 20 is on it and 26 is past it.
    EXPECT_THAT(picture.At(32 - 20, 32), IsColor(outline)) << "beyond its edge";
    EXPECT_THAT(picture.At(32 + 20, 32), IsColor(outline)) << "over the wall through it";
    EXPECT_THAT(picture.At(32 + 26, 32), IsColor(Color::Red));
    // Half the height is 23 pixels, so 20 lies on the egg itself, not on its rim. The outline's
    // colour there comes from what shows through a wall well in front.
    EXPECT_THAT(picture.At(32, 32 + 20), IsColor(outline)) << "through the wall in front";
    EXPECT_THAT(picture.At(32, 32 - 20), IsColor(Color::Blue)) << "not through what it stands behind";
}

TEST_F(RenderedPicture, WhereTheGroundCutsJustIntoAThinCreatureItShowsItselfThereNotItsOutline) {
    // The egg flattened to 0.4 units deep, as a fin or a flat back is, with all the materials of a creature's body, and
    // its lower half sunk 0.1 units deep into a wall, as into coarse ground or shallow water.
    auto& egg = Make<MeshRenderer>();
    egg.Mesh = Assets::Load<Mesh>("Models/Pickups/Egg#0");
    for (const char* name : {"Lit", "Edge", "Outline", "Hidden"})
        egg.Materials.push_back(Assets::Load<Material>(std::string("Materials/Creatures/") + name));
    egg.Host().SetLocalScale({4, 4, 0.7f});
    // The quad covers the lower half at z = -0.3, and the egg's front is at -0.2. The sunken part
    // must still be drawn over the wall.
    AddQuad({0, -1, -0.3f}, Color::Red).Host().SetLocalScale({4, 2, 1});
    const Color outline = *Assets::Load<Material>("Materials/Creatures/Outline")->Properties.GetColor("_OutlineColor");
    const Color edge = *Assets::Load<Material>("Materials/Creatures/Edge")->Properties.GetColor("_OutlineColor");

    for (int32_t quality = 0; quality <= GraphicsQuality::HighestIndex; ++quality) {
        Service<GraphicsQuality>().SetIndex(quality);
        const PixelBuffer picture = Capture();
        // The first pixel is above the wall's edge and the other two below it. The body's lit
        // colour isn't fixed here, so the check names the colours that it must not be.
        for (const Vector2Int& pixel : {Vector2Int{32, 40}, Vector2Int{32, 26}, Vector2Int{28, 22}}) {
            EXPECT_THAT(picture.At(pixel.x, pixel.y),
                        AllOf(Not(IsColor(outline)), Not(IsColor(edge)), Not(IsColor(Color::Red))))
                << "at quality " << quality << ", " << pixel.x << " " << pixel.y;
        }
    }
}

TEST_F(RenderedPicture, TheCreatureIsNotShownThroughItsOwnParts) {
    // A part drawn as the creature's parts are, a unit in front of its body: further than the body's depth is pulled.
    auto& body = Make<MeshRenderer>();
    body.Mesh = Assets::Load<Mesh>("Models/Pickups/Egg#0");
    for (const char* name : {"Lit", "Edge", "Outline", "Hidden"})
        body.Materials.push_back(Assets::Load<Material>(std::string("Materials/Creatures/") + name));
    body.Host().SetLocalScale(Vector3(2));
    auto& fin = Make<MeshRenderer>();
    fin.Mesh = body.Mesh;
    // The part gets the body's materials except Hidden. The body keeps its own, which must not
    // treat the fin as a wall to be seen through.
    fin.Materials = {body.Materials[0], body.Materials[1], body.Materials[2]};
    fin.Host().SetLocalPosition({0, 0, -1.6f});
    fin.Host().SetLocalScale(Vector3(0.5f));
    const Color outline = *Assets::Load<Material>("Materials/Creatures/Outline")->Properties.GetColor("_OutlineColor");

    const PixelBuffer picture = Capture();
    EXPECT_THAT(picture.At(32, 32), Not(IsColor(outline)));
}

TEST_F(RenderedPicture, BlendedThingsGoBySortingLayerThenOrderThenDistance) {
    MeshRenderer& nearer = AddQuad({0, 0, 0}, Color::Red, "Materials/Translucent");
    MeshRenderer& further = AddQuad({0, 0, 1}, Color::Green, "Materials/Sprite");
    EXPECT_THAT(Capture().At(32, 32), IsColor(Color::Red));
    // Blended things are drawn from back to front, so the one drawn last shows. A higher order
    // moves the further quad to the end; the lower layer then moves it to the start again,
    // whatever its order.
    further.SortingOrder = 1;
    EXPECT_THAT(Capture().At(32, 32), IsColor(Color::Green));
    further.SortingLayer = -1;
    EXPECT_THAT(Capture().At(32, 32), IsColor(Color::Red));
    nearer.Properties.SetColor("_Tint", Color::Red.WithAlpha(0.5f));
    // Half red over green: the green quad is still drawn underneath.
    EXPECT_THAT(Capture().At(32, 32), IsColor(Color{0.5f, 0.5f, 0}));
}

TEST_F(RenderedPicture, ASpriteIsUprightAboutItsPivotAndFlips) {
    PixelBuffer image({8, 8}, {255, 255, 255, 255});
    // Fills columns 0 to 3 of rows 4 to 7, the upper left quarter, since rows count from the
    // bottom.
    for (int32_t i = 0; i < 16; ++i) image.At(i % 4, 4 + i / 4) = {255, 0, 0, 255};
    AddFile("Flag.png", image.EncodePng());
    AddFile("Flag.json", R"({"PixelsPerUnit": 4, "Pivot": [0, 0]})");
    auto& renderer = Make<SpriteRenderer>();
    renderer.Sprite = Assets::Load<Sprite>("Flag");
    renderer.Color = Color::Yellow;

    // The pivot is the lower left corner, so the sprite starts at pixel 32 and each of its own
    // pixels covers 4. Pixel (40, 56) is (2, 6) in the image, in the red quarter; yellow times red
    // stays red, and yellow times white is yellow.
    EXPECT_THAT(Capture().At(40, 56), IsColor(Color::Red));
    EXPECT_THAT(Capture().At(40, 40), IsColor(Color::Yellow));
    // The flip mirrors the sprite about its pivot, not its middle, so it moves to the left half of
    // the picture.
    renderer.FlipX = true;
    EXPECT_THAT(Capture().At(24, 56), IsColor(Color::Red));
    EXPECT_THAT(Capture().At(40, 56), IsColor(Color::Black));
}

TEST_F(RenderedPicture, ACamerasTextureIsCopiedThroughAMaterialAndSmallStepsAddUp) {
    RenderTexture frame, state, previous;
    // A step adds 0.0015, less than half of 1 / 255. With 8 bits a channel each step would be
    // rounded away, and the sum would stay at 0.
    state.Precise = previous.Precise = true;
    Camera& camera = At<Camera>("Camera");
    // The camera draws just once, through the Render call below, into its own texture.
    camera.SetEnabled(false);
    camera.TargetTexture = frame;
    AddQuad({1, 1, 0}, Color::Red);
    Material& fold = AddMaterial("Fold", "uniform sampler2D _MainTex, _PrevState;",
                                 "texture(_PrevState, uv) + vec4(texture(_MainTex, uv).rgb * 0.0015, 0)");
    fold.Properties.SetTexture("_PrevState", previous);

    Graphics::Clear(previous, Color::Blue);
    camera.Render();
    for (int32_t step = 0; step < 50; ++step) {
        Graphics::Copy(frame, state, fold);
        // The result is copied back because the shader reads the previous state while it writes
        // the new one, and a texture can't be both source and target of a draw.
        Graphics::Copy(state, previous);
    }
    PixelBuffer pixels;
    Graphics::ReadPixels(state, pixels);
    // 50 * 0.0015 = 0.075 of red on top of the blue from the start. Where the quad is missing the
    // frame is black and adds nothing.
    EXPECT_THAT(pixels.At(192, 192), IsColor(Color{0.075f, 0, 1}));
    EXPECT_THAT(pixels.At(192, 64), IsColor(Color::Blue));
}

TEST_F(RenderedPicture, TheOverlayShowsChangesToItsMeshAndTexture) {
    Mesh mesh;
    mesh.AddQuad({{0, 0, 0}}, {{0, 8, 0}}, {{8, 8, 0}}, {{8, 0, 0}});
    mesh.Apply();
    Texture texture;
    texture.Pixels.Reset({1, 1}, {255, 0, 0, 255});
    // A copy, so that the change of depth mode doesn't reach the shared asset.
    Material material = *Assets::Load<Material>("Materials/Sprite");
    material.Depth = DepthMode::Ignore;
    // The list gets pointers to the local mesh, material and texture, which have to live until the
    // last capture. Overlay positions are in pixels from the lower left.
    Graphics::DrawingOverlay().Add(this, [&](DrawList& list) {
        list.Add({&mesh, mesh.Submesh(0), &material, &texture});
    });
    EXPECT_THAT(Capture().At(7, 7), IsColor(Color::Red));

    for (Vertex& vertex : mesh.Vertices) vertex.Position.x += 8;
    mesh.ApplyVertices();
    texture.Pixels.At(0, 0) = {0, 255, 0, 255};
    texture.Apply();
    EXPECT_THAT(Capture().At(7, 7), IsColor(Color::Black));
    // Moved by 8, the square begins exactly at pixel 8, so 7 is empty again.
    EXPECT_THAT(Capture().At(8, 7), IsColor(Color::Green));
}

TEST_F(RenderedPicture, AShaderThatDoesNotCompileIsReportedOnceAndTheRestIsDrawn) {
    AddMaterial("Broken", "", "nonsense");
    AddQuad({-1, 0, 0}, Color::White, "Materials/Broken");
    AddQuad({1, 0, 0}, Color::Red);
    Capture();
    EXPECT_THAT(Capture().At(48, 32), IsColor(Color::Red));
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Shaders/Broken.glsl"), HasSubstr("0:7("))));
}

TEST_F(RenderedPicture, EveryMaterialOfTheGameCompilesAtEveryLevelOfDetail) {
    const std::vector<std::string> paths = Service<ContentFiles>().List("Materials", ".json");
    // An empty list would let the test pass without drawing anything.
    ASSERT_FALSE(paths.empty());
    // Assets are named without their extension. The quads may all share one place, because a
    // shader has to compile before it is drawn, whatever ends up in front.
    for (const std::string& path : paths) AddQuad({}, Color::White, path.substr(0, path.rfind('.')));
    for (const int32_t levelOfDetail : {100, 200, 300, 400}) {
        Service<GraphicsQuality>().MaxShaderLod = levelOfDetail;
        Capture();
    }
}

}
}
