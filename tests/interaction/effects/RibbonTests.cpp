/*
 * Moves a ribbon along and checks when it stops playing and when its renderer is switched off,
 * which are two moments, as the tail outlives the play. Add loads the object and Run drives it
 * frame by frame, so the times in a test add up across its runs.
 */
#include "interaction/effects/Ribbon.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis::Effects {
namespace {

class RibbonTest : public SceneTest {
protected:
    // The fields go straight after the type, so they start with a comma or are empty.
    Ribbon& Add(std::string_view fields) {
        LoadScene(
            Format(R"({{ "Name": "Trail", "Components": [{{ "Type": "MeshRenderer" }}, {{ "Type": "Ribbon"{0} }}] }})",
                   fields));
        return At<Ribbon>("Trail");
    }

    /// Moves it along, so that it records, for this many seconds.
    void Run(float seconds) {
        // The small slack keeps rounding in the float sum from adding a frame.
        for (float time = 0; time < seconds - 1e-4f; time += static_cast<float>(FrameTime)) {
            At("Trail").SetPosition(At("Trail").Position() + Vector3(0.2f, 0, 0));
            RunFrames();
        }
    }

    static bool Shown() { return At<MeshRenderer>("Trail").IsEnabled(); }
};

TEST_F(RibbonTest, APlayWithADurationFadesOutAtItsEndAndItsTailAgesAway) {
    Ribbon& ribbon = Add(R"(, "Duration": 2)");
    Run(1.95f);
    EXPECT_TRUE(ribbon.Playing() && Shown());
    Run(0.1f);
    EXPECT_TRUE(!ribbon.Playing() && Shown());
    Run(0.5f);
    EXPECT_FALSE(Shown());
}

TEST_F(RibbonTest, AFadeToStopIsNotPutOffByASecondOne) {
    Ribbon& ribbon = Add("");
    Run(1);
    ribbon.FadeToStop();
    Run(0.05f);
    // It has stopped 0.11 seconds after the first call but only 0.06 after this one, so the fade
    // did not start over.
    ribbon.FadeToStop();
    Run(0.06f);
    EXPECT_TRUE(!ribbon.Playing() && Shown());
    Run(0.5f);
    EXPECT_FALSE(Shown());

    ribbon.Play();
    Run(1);
    // Unlike a fade, this leaves no tail to age: the ribbon is hidden a frame later.
    ribbon.Stop();
    RunFrames();
    EXPECT_FALSE(Shown());
}

}
}
