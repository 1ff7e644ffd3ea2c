/*
 * Checks where a canvas puts its rectangles on the screen: by anchors alone, after an object is
 * moved, and under column and row layouts. The tests load a small scene written as JSON, run a
 * frame so that the layout takes effect, and compare positions or corners with fixed numbers. The
 * fixture's screen is half of the canvas's 1920 by 1080 units, so a length in the JSON shows as
 * half as many pixels until a test changes the screen.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTweens.h"
#include "platform/window/Screen.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

class LayoutTest : public SceneTest {
protected:
    LayoutTest() { Screen::SetSize({960, 540}); }

    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format(R"({{ "Name": "C", "Template": "Interface/Canvas", "Children": [{}] }})", children));
        RunFrames();
    }

    /// The bottom left and top right corners, in pixels.
    static Vector4 OnScreen(std::string_view path) {
        auto& rect = At<RectTransform>(path);
        return {rect.LocalToScreen(rect.LocalCorners()[0]), rect.LocalToScreen(rect.LocalCorners()[2])};
    }
};

TEST_F(LayoutTest, RectanglesKeepToTheirAnchorsOnAnyScreen) {
    LoadCanvas(R"(
        { "Name": "Corner", "Components": [{ "Type": "RectTransform", "Anchor": "TopRight", "Position": -40, "Size": [200, 100] }] },
        { "Name": "Group", "Children": [
          { "Name": "Bar", "Components": [{ "Type": "RectTransform", "Anchor": "BottomEdge", "Size": [-40, 60] }],
            "Children": [{ "Name": "Fill", "Components": [{ "Type": "Image" }] }] } ] })");
    // Two units make a pixel here, so the right edge is at 960 - 40 / 2 = 940, and the width of
    // 200 units puts the left edge at 840.
    EXPECT_THAT(OnScreen("C/Corner"), IsNear(Vector4(840, 470, 940, 520)));
    // Fill gives no rectangle and so covers its parent. Bar's width of -40 means 40 less than the
    // canvas: 1880 units, which are the 940 pixels from 10 to 950.
    EXPECT_THAT(OnScreen("C/Group/Bar/Fill"), IsNear(Vector4(10, 0, 950, 30)));

    Screen::SetSize({2520, 1080});
    RunFrames();
    EXPECT_THAT(At("C/Corner").Position(), IsNear(Vector3(2480, 1040, 0)));
    EXPECT_THAT(OnScreen("C/Group/Bar/Fill"), IsNear(Vector4(20, 0, 2500, 60)));

    Screen::SetSize({960, 720});
    // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 720 / 1080 = 0.67, which makes
    // the height 720 / 0.5 = 1440. No frame has run since the change, so Size has to follow the
    // screen at once.
    EXPECT_THAT(At<RectTransform>("C").Size(), IsNear(Vector2(1920, 1440)));
}

TEST_F(LayoutTest, AScreenCanvasBelowATurnedObjectIsNotTurned) {
    LoadScene(R"({ "Name": "Body", "Rotation": [0, 180, 0], "Children": [{ "Name": "C", "Template": "Interface/Canvas",
        "Children": [{ "Name": "Corner", "Components": [
          { "Type": "RectTransform", "Anchor": "BottomRight", "Position": [-40, 40], "Size": [200, 100] }] }] }] })");
    RunFrames();
    EXPECT_THAT(OnScreen("Body/C/Corner"), IsNear(Vector4(840, 20, 940, 70)));
}

TEST_F(LayoutTest, TheAnchoredAndTheObjectsPositionFollowEachOther) {
    LoadCanvas(
        R"({ "Name": "Icon", "Components": [{ "Type": "RectTransform", "Anchor": "BottomLeft", "Size": 10 }] })");
    auto& icon = At<RectTransform>("C/Icon");
    icon.Host().SetPosition({100, 50, 0});
    RunFrames();
    // The object's position is in pixels and the anchored one in canvas units, hence the factor of
    // two.
    EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vector2(200, 100)));
    EXPECT_THAT(*icon.ScreenToLocal({101, 52}), IsNear(Vector2(2, 4)));

    icon.SetAnchoredPosition({20, 40});
    EXPECT_THAT(icon.Host().Position(), IsNear(Vector3(10, 20, 0)));

    const SceneObject& copy = Instantiate(icon.Host(), At("C"));
    RunFrames();
    EXPECT_THAT(copy.Position(), IsNear(Vector3(10, 20, 0)));
    icon.Host().SetLocalScale(Vector3(0));
    // A scale of zero cannot be inverted, so there is no local point to give.
    EXPECT_FALSE(icon.ScreenToLocal({10, 20}));
}

TEST_F(LayoutTest, ColumnsAndRowsLineUpTheirActiveChildren) {
    LoadCanvas(R"(
        { "Name": "Column",
          "Components": [{ "Type": "RectTransform", "Anchor": "TopLeft", "Size": [400, 0] },
                         { "Type": "ColumnLayout", "Spacing": 20, "Padding": 10, "FitContent": true }],
          "Children": [
            { "Name": "Background", "Components": [{ "Type": "Image" }] },
            { "Name": "First", "Components": [{ "Type": "RectTransform", "Size": [200, 100] }] },
            { "Name": "Row",
              "Components": [{ "Type": "RectTransform", "Anchor": "FullWidth", "Size": [0, 60] },
                             { "Type": "RowLayout", "Spacing": 10, "Align": "End" }],
              "Children": [{ "Name": "A", "Components": [{ "Type": "RectTransform", "Size": 40 }] },
                           { "Name": "B", "Components": [{ "Type": "RectTransform", "Anchor": "TopLeft", "Size": 20 }] }] } ] })");
    // The column's height comes from its content: 10 + 100 + 20 + 60 + 10 = 200 units, or 100
    // pixels. Background has no rectangle of its own, so it fills the column and takes no place in
    // the line.
    EXPECT_THAT(OnScreen("C/Column/Background"), IsNear(Vector4(0, 440, 200, 540)));
    EXPECT_THAT(OnScreen("C/Column/First"), IsNear(Vector4(50, 485, 150, 535)));
    EXPECT_THAT(OnScreen("C/Column/Row/A"), IsNear(Vector4(165, 450, 185, 470)));
    EXPECT_THAT(OnScreen("C/Column/Row/B"), IsNear(Vector4(190, 465, 200, 475)));

    // A row that slides in from the side stays in its place in the column.
    At("C/Column/First").SetActive(false);
    At("C/Column/Row").SetLocalPosition({-800, 0, 0});
    RunFrames();
    // The layout sets y and leaves x alone. With First inactive, Row's centre is the padding of 10
    // plus half its height of 60 below the top.
    EXPECT_THAT(At("C/Column/Row").LocalPosition(), IsNear(Vector3(-800, -40, 0)));
    Tweens::LocalMoveX(At("C/Column/Row"), 200, 0.1f);
    RunSeconds(0.2f);
    EXPECT_THAT(OnScreen("C/Column/Row"), IsNear(Vector4(0, 505, 200, 535)));
}

}
}
