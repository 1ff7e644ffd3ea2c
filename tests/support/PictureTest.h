#pragma once

#include "platform/render/Graphics.h"
#include "platform/window/Window.h"
#include "support/SceneTest.h"

namespace Corvantis {

/// A base of its own, so that the window outlives the engine.
struct OffscreenWindow {
    Window TheWindow;
};

/// A SceneTest that really draws, offscreen. It takes a tenth of a second to start, so use it for pictures only. The
/// screen is drawn when it is captured, not in every frame.
class PictureTest : protected OffscreenWindow, public SceneTest {
protected:
    explicit PictureTest(Vector2Int size = {64, 64}) : OffscreenWindow{Window({.Size = size, .Offscreen = true})} {
        TheWindow.Connect();
        Graphics::SetDrawsScreen(false);
    }

    /// Runs a frame, and gives what it shows.
    PixelBuffer Capture() {
        RunFrames();
        return Graphics::CaptureScreen();
    }
};

MATCHER_P(IsColor, expected, "is about " + fmt::format("{}", expected)) {
    *result_listener << "which is " << fmt::format("{}", arg.ToColor());
    return Distance(arg.ToColor().ToVector(), Color(expected).ToVector()) < 0.02f;
}

}
