/*
 * Draws user interface on a small offscreen screen and looks at single pixels or counts pixels of
 * one colour, then checks how drawing is batched. The picture tests build a scene with Show, which
 * captures it, and may change components and capture again. The batch tests need no picture: one
 * counts the draw calls of a frame, and the other asks a sprite atlas for glyphs and compares its
 * page before and after.
 */
#include "platform/text/Font.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/internal/SpriteAtlas.h"
#include "support/PictureTest.h"

namespace Corvantis {
namespace {

/// A unit is a pixel, and the background is blue.
class PaintedPicture : public PictureTest {
protected:
    PaintedPicture() : PictureTest({200, 200}) {}

    PixelBuffer Show(std::string_view children) {
        LoadScene(fmt::format(R"(
            {{ "Name": "Camera", "Components": [{{ "Type": "Camera", "Background": "Color", "BackgroundColor": "#0000FF" }}] }},
            {{ "Name": "C", "Components": [{{ "Type": "Canvas", "ReferenceSize": 200 }}], "Children": [{}] }})",
                              children));
        return Capture();
    }

    // Matches exactly, so pixels blended at an edge count for neither colour.
    static int Count(const PixelBuffer& picture, Color color) {
        return std::ranges::count(picture.Data(), Color32::From(color));
    }
};

TEST_F(PaintedPicture, GroupsFadeLightAddsAndAnInnerCanvasComesLast) {
    const PixelBuffer picture = Show(R"(
        { "Name": "Top", "Components": [{ "Type": "RectTransform", "Size": 20 }, { "Type": "Canvas", "SortingOrder": 1 },
                                        { "Type": "Image", "Color": "#FFFF00" }] },
        { "Name": "Group", "Components": [{ "Type": "CanvasGroup", "Alpha": 0.5 }], "Children": [
          { "Name": "Red", "Components": [{ "Type": "Image", "Color": "#FF0000", "FillAmount": 0.6 }] } ] },
        { "Name": "Light", "Components": [{ "Type": "RectTransform", "Anchor": "TopRight", "Size": 20 },
                                          { "Type": "Image", "Color": "#00FF00", "Additive": true }] })");
    // Top comes first among the children but lies over Red, because its own canvas has the higher
    // sorting order.
    EXPECT_THAT(picture.At(105, 100), IsColor(Color::Yellow));
    // Red fills 0.6 of 200 pixels, up to x = 120. At 115 it is seen at half strength over blue,
    // and 125 is already background.
    EXPECT_THAT(picture.At(115, 100), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(125, 100), IsColor(Color::Blue));
    EXPECT_THAT(picture.At(190, 190), IsColor(Color::Cyan));
}

TEST_F(PaintedPicture, SlicedCornersKeepTheirSizeAndARadialFillRunsClockwise) {
    PixelBuffer picture =
        Show(R"({ "Name": "I", "Components": [{ "Type": "Image", "Sprite": "Interface/Sprites/Rounded" }] })");
    // The corner's curve leaves (4, 4) uncovered but not (12, 12), although the sprite is
    // stretched over 200 pixels. (187, 187) is the same spot at the opposite corner, as 199 - 12 =
    // 187.
    EXPECT_THAT(picture.At(4, 4), IsColor(Color::Blue));
    EXPECT_THAT(picture.At(12, 12), IsColor(Color::White));
    EXPECT_THAT(picture.At(187, 187), IsColor(Color::White));

    auto& image = At<Image>("C/I");
    image.Sprite = nullptr;
    image.Fill = FillMethod::Radial;
    image.FillAmount = 0.375f;
    picture = Capture();
    // Without a sprite the image is a plain square, so the count is its share of the area: 0.375 *
    // 40000 = 15000.
    EXPECT_NEAR(Count(picture, Color::White), 15000, 100);
    // The fill sweeps 0.375 * 360 = 135 degrees clockwise from the top. This point lies at about
    // 114 degrees and the next at about 156, just past the end.
    EXPECT_THAT(picture.At(190, 60), IsColor(Color::White));
    EXPECT_THAT(picture.At(140, 10), IsColor(Color::Blue));
}

TEST_F(PaintedPicture, LargeTextIsSharpAndHiddenLettersKeepTheirRoom) {
    PixelBuffer picture = Show(R"({ "Name": "L", "Components": [
        { "Type": "RichLabel", "Text": "I<color=red>I", "Size": 150, "MinScale": 1 }] })");
    const int white = Count(picture, Color::White), red = Count(picture, Color::Red);
    EXPECT_GT(white, 1500);
    EXPECT_NEAR(red, white, 200);
    // What is neither blue, white nor red is a blended edge pixel, and a blurred letter would have
    // many more of them.
    EXPECT_LT(200 * 200 - Count(picture, Color::Blue) - white - red, 550) << "the edges are blurred";

    auto& label = At<Label>("C/L");
    const float width = label.PreferredWidth();
    label.SetText("I<alpha=#00>I");
    label.Outline = 0.1f;
    label.OutlineColor = Color::Green;
    picture = Capture();
    EXPECT_EQ(label.PreferredWidth(), width);
    // The outline grows outwards: the first letter keeps every white pixel it had.
    EXPECT_EQ(Count(picture, Color::White), white);
    EXPECT_THAT(picture.At(58, 100), IsColor(Color::Green));
    // This mirrors the point at 58, on the outer side of the second letter, so a hidden letter
    // must not show an outline either.
    EXPECT_THAT(picture.At(142, 100), IsColor(Color::Blue));
}

using BatchTest = SceneTest;

TEST_F(BatchTest, AFullHudIsOneDrawCallButForItsRawImage) {
    LoadScene(R"({ "Name": "Hud", "Template": "Interface/SampleHud" })");
    const auto drawCalls = [&] {
        const uint64_t before = Service<RenderStats>().DrawCalls;
        RunFrames();
        return Service<RenderStats>().DrawCalls - before;
    };
    // The raw image cannot share a batch, so it splits the rest into what comes before and after
    // it: three calls. Without it the two halves join into one.
    EXPECT_EQ(drawCalls(), 3u);
    At("Hud/Minimap").SetActive(false);
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(BatchTest, AGlyphBringsEveryGlyphOfItsFontIntoThePageWithItsFieldAsAlpha) {
    Font& font = *Assets::Load<Font>(Font::DefaultName);
    std::vector<ShapedGlyph> glyphs;
    font.Shape("AB", glyphs);
    font.Prepare("AB");
    SpriteAtlas atlas;
    const SpriteAtlas::Entry a = atlas.Find(font, glyphs[0].Id);
    ASSERT_TRUE(a.Page);
    // A copy, since the page itself changes when glyphs are added later.
    const std::vector<Color32> page(a.Page->Pixels.Data().begin(), a.Page->Pixels.Data().end());

    const SpriteAtlas::Entry b = atlas.Find(font, glyphs[1].Id);
    EXPECT_EQ(b.Page, a.Page);
    EXPECT_TRUE(std::ranges::equal(b.Page->Pixels.Data(), page)) << "B joined the page with A";
    const auto middle = [](const PixelBuffer& pixels, const Rect& uv) {
        const Vector2 texel = (uv.Min + uv.Size / 2.0f) * Vector2(pixels.Size());
        return pixels.At(FloorToInt(texel.x), FloorToInt(texel.y));
    };
    const Color32 field = middle(font.Atlas(), font.ImageOf(glyphs[1].Id).Uv);
    // The font's field is stored in red, and the page holds it as the alpha of a white texel, so a
    // glyph can be tinted like a sprite.
    EXPECT_EQ(middle(b.Page->Pixels, b.Uv), (Color32{255, 255, 255, field.r}));

    font.Shape("Z", glyphs);
    EXPECT_EQ(atlas.Find(font, glyphs[0].Id).Page, a.Page);
    // Z was not among the prepared letters, so looking it up has to draw into the same page.
    EXPECT_FALSE(std::ranges::equal(a.Page->Pixels.Data(), page)) << "Z was drawn later";
}

}
}
