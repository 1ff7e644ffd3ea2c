/*
 * Checks the debug shapes, gizmos and lines at three depths: as line records, as draw calls and as
 * pixels. DebugShapes listens to the DiagnosticLines service, which passes on timed lines and
 * gizmo lines separately, so shapes can be counted and measured without drawing. DebugLines loads
 * a camera with a DebugLineRenderer and counts batches per frame, and the last test captures a
 * picture. Lines reach the renderer after it has run a frame, so tests that expect to see them run
 * one first.
 */
#include "framework/debugging/DebugLineRenderer.h"
#include "framework/debugging/DebugUtil.h"
#include "framework/debugging/GizmoDrawer.h"
#include "platform/render/Camera.h"
#include "platform/render/DiagnosticLines.h"
#include "platform/render/GraphicsQuality.h"
#include "support/PictureTest.h"

namespace Corvantis::Debugging {
namespace {

constexpr Vector3 Origin{1, 2, 3}, Ahead{0, 0, 2};

class DebugShapes : public SceneTest {
protected:
    DebugShapes() {
        Sink.TimedLineDrawn.Add(this, [this](const DiagnosticLine& line) { Timed.push_back(line); });
        Sink.GizmoLineDrawn.Add(this, [this](const DiagnosticLine& line) { Gizmos.push_back(line); });
    }

    DiagnosticLines& Sink = Service<DiagnosticLines>();
    std::vector<DiagnosticLine> Timed, Gizmos;
};

// Extents are relative to Origin. A capsule's caps lie within its length: radius 0.5 over length 2
// spans 0 to 2. When the radius is too large for that, the shape spreads around the midpoint, so
// radius 3 reaches from 1 - 3 = -2 to 1 + 3 = 4.
TEST_F(DebugShapes, EachHasItsNumberOfLinesAndItsExtent) {
    const struct {
        // A plain function pointer, so the lambdas can't capture; they use the constants Origin
        // and Ahead.
        void (*Draw)();
        size_t Lines;
        Vector3 Min, Max;
    } shapes[] = {
        {[] { DebugUtil::DrawPoint(Origin, 2); }, 3, {-1, -1, -1}, {1, 1, 1}},
        {[] {
             // The second value is half the size, so the box reaches 1, 2 and 3 to either side.
             DebugUtil::DrawBounds({Origin, {1, 2, 3}});
         },
         12,
         {-1, -2, -3},
         {1, 2, 3}},
        {[] {
             // The matrix turns size and offset alike: half sizes (1, 2, 3) become (3, 2, 1) and
             // the offset points along x, so x runs from 2 - 3 = -1 to 2 + 3 = 5.
             DebugUtil::DrawLocalCube(ComposeMatrix(Origin, FromEuler(0, 90, 0), Vector3(1)), {2, 4, 6}, Ahead);
         },
         12,
         {-1, -2, -1},
         {5, 2, 1}},
        {[] { DebugUtil::DrawCircle(Origin, 2, 0, true, 4); }, 4, {-2, 0, -2}, {2, 0, 2}},
        {[] { DebugUtil::DrawCircle(Origin, 2, 0, true, -1); }, 0, {}, {}},
        {[] { DebugUtil::DrawWireSphere(Origin, 2); }, 108, {-2, -2, -2}, {2, 2, 2}},
        {[] { DebugUtil::DrawCylinder(Origin, Origin + Ahead); }, 53, {-1, -1, 0}, {1, 1, 2}},
        {[] { DebugUtil::DrawCone(Origin, Ahead); }, 34, {-2, -2, 0}, {2, 2, 2}},
        {[] { DebugUtil::DrawArrow3d(Origin, Ahead); }, 35, {-0.1785f, -0.1785f, 0}, {0.1785f, 0.1785f, 2}},
        {[] { DebugUtil::DrawCapsule(Origin, Origin + Ahead, 0.5f); }, 234, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 2}},
        {[] { DebugUtil::DrawCapsule(Origin, Origin + Ahead, 3); }, 234, {-3, -3, -2}, {3, 3, 4}},
        {[] { DebugUtil::DrawCapsule(Origin, Origin); }, 234, {}, {}},
        {[] { DebugUtil::DrawArrow(Origin, Ahead * 0.045f); }, 1, {}, {0, 0, 0.09f}},
        {[] { DebugUtil::DrawArrow(Origin, Ahead * 0.1f); }, 3, {-0.1f, 0, 0}, {0.1f, 0, 0.2f}},
        {[] { DebugUtil::DrawArrowHeadLine(Origin, Origin + Ahead, Color::Red); }, 2, {-0.125f, 0, 0}, {0.125f, 0, 2}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(&shape - shapes);
        shape.Draw();
        // Starts as the zero point, so Origin itself is part of the extent and a shape without
        // lines, such as the circle with -1 segments, measures zero.
        Bounds extent;
        for (const DiagnosticLine& line : Timed) {
            for (const Vector3& end : {line.Start, line.End}) extent.Encapsulate(end - Origin);
        }
        // Taking the lines out of Timed leaves it empty for the next shape.
        EXPECT_EQ(std::exchange(Timed, {}).size(), shape.Lines);
        EXPECT_THAT(extent.Min(), IsNear(shape.Min, 1e-3f));
        EXPECT_THAT(extent.Max(), IsNear(shape.Max, 1e-3f));
    }
    EXPECT_TRUE(Gizmos.empty());
}

TEST_F(DebugShapes, OnlyPointsCirclesAndMatrixBoxesTurnTheZeroColourWhite) {
    // Counts the white lines and empties Timed, so each check sees what was drawn since the one
    // before.
    const auto whiteLines = [this] {
        return std::ranges::count(std::exchange(Timed, {}), Color::White, &DiagnosticLine::Color);
    };
    DebugUtil::DrawPoint(Origin, Color::Clear);
    DebugUtil::DrawLocalCube(Matrix4(1), Ahead, Color::Clear);
    // 3 lines of the point and 12 of the box.
    EXPECT_EQ(whiteLines(), 15);
    DebugUtil::DrawBounds({}, Color::Clear);
    DebugUtil::DrawLocalCube(SceneObject::Create("Box"), Ahead, Color::Clear);
    EXPECT_EQ(whiteLines(), 0);
    DebugUtil::DrawCylinder(Origin, Ahead, Color::Clear, 1, 7, false);
    // Duration and depth test are read first, because whiteLines empties the list.
    EXPECT_EQ(Timed.back().Duration, 7);
    EXPECT_FALSE(Timed.back().DepthTest);
    // A cylinder has 53 lines in the table above; 45 of them turn white, as circles do, and the
    // other 8 keep the zero colour.
    EXPECT_EQ(whiteLines(), 45);
}

TEST_F(DebugShapes, OnlyAGizmoArrowLeavesItsColourBehind) {
    DebugUtil::DrawGizmoArrow(Origin, Ahead, Color::Red);
    DebugUtil::DrawConeGizmo(Origin, Color::Blue);
    DebugUtil::DrawGizmoArrow(Origin, Ahead);
    // The cone's 184 lines start at index 3, right after the first arrow. The second arrow names
    // no colour and takes the red left by the first, since the cone puts back the colour it found.
    EXPECT_EQ(Gizmos.size(), 3u + 184 + 3);
    EXPECT_EQ(Gizmos[3].Color, Color::Blue);
    EXPECT_EQ(Gizmos.back().Color, Color::Red);
    EXPECT_TRUE(Timed.empty());
}

TEST_F(DebugShapes, ADrawerShowsByItsModeAndTheSelection) {
    using enum Gizmo::GizmoDisplayMode;
    LoadScene(R"({"Name": "Zone", "Scale": 2, "Components": [{"Type": "CircleGizmoDrawer", "Offset": [0, 1, 0]}]})");
    // Always draws in both passes, so a selected object gets its circle twice; each circle has 18
    // lines.
    for (const auto& [mode, selected, circles] : {std::tuple(None, true, 0u),
                                                  {Selected, false, 0},
                                                  {Selected, true, 1},
                                                  {Always, false, 1},
                                                  {Always, true, 2}}) {
        At<Gizmo::GizmoDrawer>("Zone").Display = mode;
        Sink.Selection = selected ? &At("Zone") : nullptr;
        Gizmos.clear();
        Sink.DrawGizmos();
        EXPECT_EQ(Gizmos.size(), circles * 18);
    }
    // Gizmos still holds the last case. The object's scale of 2 carries the offset from 1 to 2,
    // which puts the centre at (0, 2, 0).
    EXPECT_NEAR(Distance(Gizmos[0].Start, Vector3(0, 2, 0)), 5, 1e-4f);
    // The two circles coincide, so the end of the last line meets the start of the first if the
    // ring is closed.
    EXPECT_THAT(Gizmos.back().End, IsNear(Gizmos[0].Start));
}

constexpr std::string_view CameraWithLines = R"({"Name": "Camera", "Position": [0, 0, -5], "Components": [
    {"Type": "Camera", "Background": "Color"}, {"Type": "DebugLineRenderer"}]})";

class DebugLines : public SceneTest {
protected:
    DebugLines() {
        Service<GraphicsQuality>().SetIndex(2);
        LoadScene(CameraWithLines);
    }

    // Nothing else in the scene costs a draw call, so the count for one frame is the number of
    // line batches.
    uint64_t BatchesInAFrame() {
        Service<RenderStats>() = {};
        RunFrames();
        return Service<RenderStats>().DrawCalls;
    }
};

TEST_F(DebugLines, TheyLastTheirGameTimeAndABatchIsARunOfOneThickness) {
    // The renderer has not run yet, so this line is dropped despite its 5 s; kept, it would add to
    // the counts below.
    DebugUtil::DrawLine(Origin, Ahead, 5);
    EXPECT_FALSE(DebugUtil::Drawing());
    EXPECT_EQ(BatchesInAFrame(), 0u);

    // Order matters: 1, then 3 and 3, then 1 again makes three runs, as the two thin lines are not
    // joined. A duration of 0 lasts one frame.
    for (const float thickness : {1, 3, 3, 1}) DebugUtil::DrawLine(Origin, Ahead, 0, true, thickness);
    EXPECT_EQ(BatchesInAFrame(), 3u);
    EXPECT_EQ(BatchesInAFrame(), 0u);

    DebugUtil::DrawLine(Origin, Ahead, 0.5f);
    // A second at time scale 0 must not age the line; it then survives 0.4 s of game time and is
    // gone after 0.6 s.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(0.4f);
    EXPECT_EQ(BatchesInAFrame(), 1u);
    RunSeconds(0.2f);
    EXPECT_EQ(BatchesInAFrame(), 0u);
}

TEST_F(DebugLines, DisablingHidesThemAndEnablingForgetsThem) {
    RunFrames();
    DebugUtil::DrawLine(Origin, Ahead, 5);
    // The line has most of its 5 s left when the renderer comes back, so finding no batch then
    // means that it was discarded, not merely hidden.
    for (const bool enabled : {false, true}) {
        At<DebugLineRenderer>("Camera").SetEnabled(enabled);
        EXPECT_EQ(BatchesInAFrame(), 0u);
    }
}

using DebugLinePictures = PictureTest;

TEST_F(DebugLinePictures, ThicknessIsInPixels) {
    Service<GraphicsQuality>().SetIndex(2);
    LoadScene(CameraWithLines);
    RunFrames();
    // The red line recedes from depth 0 to 4, which would change its width on screen if thickness
    // were a world size.
    DebugUtil::DrawLine({0, -9, 0}, {0, 9, 4}, Color::Red, 1, true, 6);
    DebugUtil::DrawLine({1, -9, 0}, {1, 9, 0}, Color::Green, 1);
    PixelBuffer picture = Capture();
    // A view of 64 neighbouring pixels in row 32, which both upright lines cross.
    const std::span row(&picture.At(0, 32), 64);
    EXPECT_EQ(std::ranges::count(row, Color32::From(Color::Red)), 6);
    EXPECT_EQ(std::ranges::count(row, Color32::From(Color::Green)), 1);
}

}
}
