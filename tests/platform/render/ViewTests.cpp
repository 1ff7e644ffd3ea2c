/*
 * Checks what a camera shows and what drawing costs: sample counts, point conversion, visibility
 * notices, batching, and render textures used with no driver. The Viewing fixture supplies one
 * camera, props made of a quad, and frame costs read from the shared RenderStats. Tests change the
 * scene, run frames, then read the props' visibility, the recorded hooks or those counts.
 */
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/window/Screen.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;

// Keeps the hooks in the order they arrive. Tests empty Calls with std::exchange, so that the next
// expectation sees new calls alone.
struct Witness : Component {
    std::vector<std::string> Calls;

    void OnBecameVisible() override { Calls.push_back("visible"); }
    void OnBecameInvisible() override { Calls.push_back("invisible"); }
    void OnPreRender() override { Calls.push_back("pre"); }
    void OnPostRender() override { Calls.push_back("post"); }
};

class Viewing : public SceneTest {
protected:
    static MeshRenderer& AddProp(Vector3 position) {
        auto& renderer = Make<MeshRenderer>();
        renderer.Host().SetPosition(position);
        renderer.Mesh = Graphics::Quad();
        renderer.Materials = {Assets::Load<Material>("Materials/Lit")};
        return renderer;
    }

    // Zeroes the shared counts first, or they would carry over what was drawn before this frame.
    RenderStats CostOfAFrame() {
        Service<RenderStats>() = {};
        RunFrames();
        return Service<RenderStats>();
    }

    Camera& Eye = Make<Camera>([](Camera& camera) { camera.Background = CameraBackground::Color; });
};

TEST(SupportedSamples, AreTheMostTheDriverGivesWithoutGoingOverWhatIsAsked) {
    const std::vector<int32_t> none, onlyFour{4}, several{8, 4, 2};
    // Asking for 3 of {8, 4, 2} gives 2, the nearest below. Asking for 2 where 4 is the sole
    // choice gives 1, because 4 would go over.
    const struct {
        int32_t Asked;
        const std::vector<int32_t>& Supported;
        int32_t Given;
    } cases[] = {{1, several, 1},  {2, several, 2},  {4, several, 4},  {3, several, 2}, {16, several, 8},
                 {2, onlyFour, 1}, {4, onlyFour, 4}, {8, onlyFour, 4}, {4, none, 1}};
    for (const auto& c : cases) EXPECT_EQ(SupportedSamples(c.Asked, c.Supported), c.Given) << c.Asked;
}

TEST_F(Viewing, PointsConvertBetweenTheWorldAndTheScreenAsTheMatrixDrawsThem) {
    Screen::SetSize({200, 100});
    Eye.FieldOfView = 90;
    Eye.Host().SetPose({1, 2, 3}, FromEuler(0, 90, 0));
    const Vector3 point{11, 7, -7};  // 10 ahead, 10 to the right, 5 up.

    // At 90 degrees the view reaches 10 up and 20 sideways at depth 10, so x is (10/20 + 1) * 100
    // = 150 and y is (5/10 + 1) * 50 = 75. The orthographic view reaches 5 up and 10 sideways,
    // which puts the same point in the corner at (200, 100).
    for (const auto& [orthographic, screen] : {std::pair(false, Vector3(150, 75, 10)), {true, {200, 100, 10}}}) {
        Eye.Orthographic = orthographic;
        EXPECT_THAT(Eye.WorldToScreenPoint(point), IsNear(screen, 1e-3f));
        EXPECT_THAT(Eye.ScreenToWorldPoint(screen), IsNear(point));
        const Ray ray = Eye.ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(Distance(ray.Origin, point)), IsNear(point));
        const Vector4 clip = Eye.ViewProjection() * Vector4(point, 1);
        EXPECT_THAT((Vector2(clip) / clip.w + 1.0f) * Vector2(100, 50), IsNear(Vector2(screen), 1e-3f));
    }
    // This point lies 6 units behind the camera, which a negative depth tells apart from a point
    // in front.
    EXPECT_LT(Eye.WorldToScreenPoint({-5, 2, 3}).z, 0);
}

TEST_F(Viewing, NoticesFollowMovesLayersAndSwitchesAndReachDisabledComponents) {
    MeshRenderer& prop = AddProp({0, 0, 5});
    auto& witness = prop.Host().AddComponent<Witness>();
    witness.SetEnabled(false);
    SceneObject& parent = SceneObject::Create("Parent");
    prop.Host().SetParent(parent);
    Eye.CullingMask = LayerMask::Of(0);

    const std::function<void(bool)> waysToHide[] = {
        [&](bool hide) {
            parent.SetPosition({hide ? 50 : 0, 0, 0});
        },
        [&](bool hide) { prop.Host().SetLayer(hide ? 1 : 0); },
        [&](bool hide) { prop.SetEnabled(!hide); },
        [&](bool hide) { Eye.SetEnabled(!hide); },
    };
    RunFrames(2);
    EXPECT_THAT(std::exchange(witness.Calls, {}), ElementsAre("visible"));
    // Each way hides the prop and then brings it back, so the next one starts from a visible prop
    // and an empty list.
    for (const auto& setHidden : waysToHide) {
        for (const bool hide : {true, false}) {
            setHidden(hide);
            RunFrames(2);
            EXPECT_EQ(prop.IsVisible(), !hide);
        }
        EXPECT_THAT(std::exchange(witness.Calls, {}), ElementsAre("invisible", "visible"));
    }

    // Both switches happen between two frames. The renderer forgets that it was visible and gives
    // no "invisible", so the next frame reports "visible" afresh.
    parent.SetActive(false);
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(witness.Calls, ElementsAre("visible"));
}

TEST_F(Viewing, AMeshThatGrowsIntoViewIsSeen) {
    Mesh mesh;
    mesh.AddQuad({{0, 0, -5}}, {{0, 1, -5}}, {{1, 1, -5}}, {{1, 0, -5}});
    mesh.Apply();
    MeshRenderer& prop = AddProp({});
    prop.Mesh = mesh;
    RunFrames();
    EXPECT_FALSE(prop.IsVisible());
    // One corner moves from behind the camera to in front of it. ApplyVertices must refresh the
    // extent used for culling, or the prop would stay hidden.
    mesh.Vertices[0].Position.z = 5;
    mesh.ApplyVertices();
    RunFrames();
    EXPECT_TRUE(prop.IsVisible());
}

TEST_F(Viewing, RenderingByHandRunsTheHooksAndLeavesVisibilityAlone) {
    RenderTexture target;
    Eye.SetEnabled(false);
    Eye.TargetTexture = target;
    auto& witness = Eye.Host().AddComponent<Witness>();
    MeshRenderer& prop = AddProp({0, 0, 5});
    Eye.Render();
    // The camera is disabled, so this frame draws nothing: the hooks have run once and the count
    // stays at the two triangles of the quad drawn by hand.
    RunFrames();
    EXPECT_THAT(witness.Calls, ElementsAre("pre", "post"));
    EXPECT_EQ(Service<RenderStats>().Triangles, 2u);
    EXPECT_FALSE(prop.IsVisible());
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Viewing, PropsShareACallUnlessABlockSetsSomethingOfItsOwn) {
    Service<GraphicsQuality>().SetIndex(2);
    // The values differ from prop to prop and four names are in use, yet one call draws them. The
    // 40 quads make 80 triangles; the prop added behind the camera adds none.
    for (int32_t i = 0; i < 40; ++i) {
        const char* names[] = {"_Tint", "_Color", "_Pollution", "_DamageAmount"};
        AddProp({0, 0, 5 + i}).SlotProperties(0).SetFloat(names[i % 4], i / 40.0f);
    }
    AddProp({0, 0, -5});
    EXPECT_EQ(CostOfAFrame().DrawCalls, 1u);
    EXPECT_EQ(CostOfAFrame().Triangles, 80u);

    AddProp({0, 0, 20}).Properties.SetFloat("_Glow", 1);
    EXPECT_EQ(CostOfAFrame().DrawCalls, 2u);
}

TEST_F(Viewing, LowQualityLeavesOutSpecks) {
    AddProp({0, 0, 200});
    const uint64_t atTheTop = CostOfAFrame().Triangles;
    Service<GraphicsQuality>().SetIndex(0);
    // The difference is the two triangles of the far quad. Had it never been drawn, the unsigned
    // subtraction would wrap and the test would fail.
    EXPECT_EQ(CostOfAFrame().Triangles, atTheTop - 2);
}

TEST_F(Viewing, WithoutADriverRenderTexturesAreStillClearedCopiedAndRead) {
    Texture image;
    image.Pixels.Reset({2, 1}, {0, 0, 0, 255});
    image.Pixels.At(1, 0).r = 255;
    RenderTexture target;
    PixelBuffer pixels;

    Graphics::Clear(target, Color::Blue);
    Graphics::ReadPixels(target, pixels);
    EXPECT_EQ(pixels.SampleBilinear({0.3f, 0.3f}), Color::Blue);
    Graphics::Copy(image, target);
    Graphics::ReadPixels(target, pixels);
    // The two texel centres lie at 0.25 and 0.75, so u = 0.375 is a quarter of the way from black
    // to red. Beyond the centres the edge texel holds; wrapping round would give a blend at -1.
    for (const auto& [u, red] : {std::pair(-1.0f, 0.0f), {0.375f, 0.25f}, {0.9f, 1.0f}}) {
        EXPECT_NEAR(pixels.SampleBilinear({u, 0.5f}).r, red, 0.01f);
    }
}

}
}
