/*
 * Checks the diagnostic output: the system information log, the listing of a component's methods,
 * and the marker that shows a touch on screen. The log is tested with a graphics device through
 * PictureTest and without one through SceneTest. The TouchMarker fixture builds a canvas with a
 * marker and a label, reports a finger to the input service, runs a frame and reads the marker's
 * colour, which tells the phase it is showing.
 */
#include "framework/debugging/DebugUtil.h"
#include "framework/debugging/TouchVisualization.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/PictureTest.h"

namespace Corvantis::Debugging {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

using SystemLog = PictureTest;

TEST_F(SystemLog, IsTwoLinesOfLabelledValues) {
    // The exact match below covers the whole log, so lines from the set-up have to go first.
    LogLines.clear();
    DebugUtil::Instance()->LogSystemInfo();
    // The second line must have a render target count followed by exactly 15 flags, so a flag
    // added to or dropped from the log needs a change here too.
    EXPECT_THAT(LogLines,
                ElementsAre(MatchesRegex(R"(Logging\.LogSystemInfo\(\): \(DeviceModel:.+, DeviceType:Desktop, .*)"
                                         R"(GfxDeviceType:OpenGLES3, .*, SystemMemory:[1-9][0-9]*\))"),
                            MatchesRegex(R"(Logging\.LogSystemInfo\(\): \(SupportedRenderTargetCount:[1-9][0-9]*)"
                                         R"((, Supports[A-Za-z0-9]+:(True|False)){15}\))")));
    // Every driver of OpenGL ES 3 draws into depth and volume textures; here they are tried, not assumed.
    EXPECT_THAT(LogLines.back(), HasSubstr("Supports3DRenderTextures:True, Supports3DTextures:True"));
    EXPECT_THAT(LogLines.back(), HasSubstr("SupportsRawShadowDepthSampling:True, SupportsShadows:True"));
}

using SystemLogWithoutGraphics = SceneTest;

TEST_F(SystemLogWithoutGraphics, KeepsTheFirstLineWhenTheSecondCannotBeGathered) {
    LogLines.clear();
    DebugUtil::Instance()->LogSystemInfo();
    // The first line is written before the graphics device is asked. The failure that follows
    // becomes a log line and does not reach the caller.
    EXPECT_THAT(LogLines, ElementsAre(testing::StartsWith("Logging.LogSystemInfo(): (DeviceModel:"),
                                      "PreloaderModel.LogSystemInfo(): Unable to output system info: There is no "
                                      "graphics device to ask"));
}

using MethodListing = SceneTest;

TEST_F(MethodListing, GivesTheDescribedOperations) {
    const Component& system = Make<ParticleSystem>();
    // The plain listing gives one name per line; the flag adds return and parameter types.
    EXPECT_THAT(DebugUtil::MethodsOfObject(system), HasSubstr("Play\nStop\nClear\nEmit\n"));
    EXPECT_THAT(DebugUtil::MethodsOfObject(system, true), HasSubstr("void Clear()\nvoid Emit(int)\n"));
    // A type that describes no operations gives an empty text, not an error.
    EXPECT_EQ(DebugUtil::MethodsOfType(TypeOf<ParticleBurst>()), "");
}

class TouchMarker : public SceneTest {
protected:
    TouchMarker() {
        LoadScene(R"({"Name": "Screen", "Template": "Interface/Canvas", "Children": [{"Name": "Marker", "Components": [
            {"Type": "RectTransform", "Size": 40}, {"Type": "Image", "Color": "#00FF00"}, {"Type": "TouchVisualization"}],
            "Children": [{"Name": "Text", "Components": [{"Type": "RectTransform"}, {"Type": "PlainLabel"}]}]}]})");
        RunFrames();
    }

    // The finger number is 7 in each report, so successive calls continue one touch until it is
    // lifted or cancelled.
    Color After(PointerPhase phase, Vector2 position) {
        Service<InputDevices>().ReportFinger(7, phase, position);
        return AfterAFrame();
    }

    /// Clear while the marker is hidden.
    Color AfterAFrame() {
        RunFrames();
        const Image& image = At<Image>("Screen/Marker");
        return image.IsEnabled() ? image.Color : Color::Clear;
    }

    static Touches::TouchVisualization& Marker() { return At<Touches::TouchVisualization>("Screen/Marker"); }
    static Vector2 Position() { return At<RectTransform>("Screen/Marker").ScreenCenter(); }
};

TEST_F(TouchMarker, FollowsItsFingerThroughEveryPhase) {
    // The colour follows the phase: white on touching, magenta while the finger rests, green on
    // moving, red on lifting, and hidden one frame later.
    EXPECT_EQ(After(PointerPhase::Down, {12.34f, 56.78f}), Color::White);
    // The label rounds to one decimal, so 56.78 reads 56.8.
    EXPECT_EQ(At<Label>("Screen/Marker/Text").Text(), "12.3, 56.8");
    EXPECT_EQ(AfterAFrame(), Color::Magenta);
    EXPECT_EQ(After(PointerPhase::Move, {300, 200}), Color::Green);
    EXPECT_THAT(Position(), IsNear(Vector2(300, 200), 0.01f));
    EXPECT_EQ(After(PointerPhase::Up, {300, 200}), Color::Red);
    EXPECT_EQ(AfterAFrame(), Color::Clear);

    After(PointerPhase::Down, {});
    // Cancelling has its own colour, which is read from the marker so that its default can change
    // freely.
    EXPECT_EQ(After(PointerPhase::Cancel, {}), Marker().CancelledColor);
    // Once the marker is bound to finger 1, a touch by finger 7 must leave it hidden.
    Marker().FingerId = 1;
    EXPECT_EQ(After(PointerPhase::Down, {}), Color::Clear);
}

TEST_F(TouchMarker, CanStayWhereTheTouchBegan) {
    Marker().OnlyOnBegan = true;
    After(PointerPhase::Down, {100, 100});
    // The move changes neither colour nor place: the marker keeps the white and the position of
    // the first contact.
    EXPECT_EQ(After(PointerPhase::Move, {300, 200}), Color::White);
    EXPECT_THAT(Position(), IsNear(Vector2(100, 100), 0.01f));
}

}
}
