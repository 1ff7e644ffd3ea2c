/*
 * Loads small JSON scenes, lets game time or frames pass, and checks the components that switch
 * objects on and off, scale them, fix their orientation, or set the frame rate and time scale.
 * Each scene's text names the components and their settings; a test then reaches objects by path
 * through At and acts on them by direct calls or by waiting. Several tests end by disabling a
 * component, because that must put back the authored state.
 */
#include "framework/behaviours/TweenedScale.h"
#include "framework/timing/Framerate.h"
#include "framework/timing/Timing.h"
#include "platform/core/Application.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis::Util {
namespace {

using SwitchTest = SceneTest;

TEST_F(SwitchTest, ATimedSwitchPutsEachTargetBackAsItWas) {
    // Apply comes at 0.5 s, so the checks at 0.4, 2.4 and 2.6 s place the end of the default
    // duration near 2.5 s. Off was inactive beforehand and must stay so when On returns.
    LoadScene(R"({ "Name": "A", "Children": [{ "Name": "On" }, { "Name": "Off", "Active": false }], "Components": [
        { "Type": "SetActiveForDuration", "Active": false },
        { "Type": "DelayedAction", "ActivateOnEnable": true, "Delay": 0.5,
          "Action": [{ "Call": "SetActiveForDuration.Apply" }] }] })");
    RunSeconds(0.4f);
    EXPECT_TRUE(At("A/On").IsActive());
    RunSeconds(2);
    EXPECT_FALSE(At("A/On").IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(At("A/On").IsActive());
    EXPECT_FALSE(At("A/Off").IsActive());
}

TEST_F(SwitchTest, AHiddenModelGrowsBackAndAnInterruptedHideIsNoShow) {
    LoadScene(R"({ "Name": "A", "Children": [{ "Name": "Model", "Scale": 2 }],
                   "Components": [{ "Type": "SetActiveTweened", "Model": "./Model" }] })");
    SetActiveTweened& popper = At<SetActiveTweened>("A");
    SceneObject& model = At("A/Model");
    int shows = 0;
    popper.OnShow.Add(this, [&] { ++shows; });

    // The hide is cut short after 0.2 s, before the model was switched off, so showing it again
    // raises no OnShow.
    popper.Hide();
    RunSeconds(0.2f);
    popper.Show();
    RunSeconds(1);
    EXPECT_TRUE(model.IsActive());
    EXPECT_EQ(shows, 0);

    popper.Hide();
    RunSeconds(1);
    EXPECT_FALSE(model.IsActive());
    // After a finished hide, Show raises OnShow at once, before a frame runs, while the scale is
    // still zero.
    popper.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(model.LocalScale(), Vector3(0));
    // Disabling in the middle of the growth must jump to the authored scale of 2, not leave the
    // model at zero.
    popper.SetEnabled(false);
    EXPECT_EQ(model.LocalScale(), Vector3(2));
}

TEST_F(SwitchTest, FollowersKeepTheirOwnOrientation) {
    LoadScene(R"({ "Name": "A", "Position": [1, 2, 3], "Rotation": [40, 90, 20], "Children": [
        { "Name": "Level", "Components": [{ "Type": "ParallelToGround" }] },
        { "Name": "Fixed", "Components": [{ "Type": "SetRotationOnUpdate", "Rotation": [0, 180, 0] },
                                          { "Type": "SnapToPosition", "Target": "..", "Offset": [0, 1, 0] }] }] })");
    RunFrames();
    // A yaw of 90 turns forward to the right; the parent's pitch of 40 and roll of 20 must not
    // reach the levelled child.
    EXPECT_THAT(At("A/Level").Forward(), IsNear(Direction::Right));
    EXPECT_THAT(At("A/Fixed").Forward(), IsNear(Direction::Back));
    // The offset is added along world axes: (1, 2, 3) plus (0, 1, 0), untouched by the parent's
    // rotation.
    EXPECT_THAT(At("A/Fixed").Position(), IsNear(Vector3(1, 3, 3)));
}

TEST_F(SwitchTest, WakingAndEnablingSetWhatTheyAreGiven) {
    LoadScene(R"({ "Name": "A", "Rotation": [0, 90, 0], "Children": [{ "Name": "On" }, { "Name": "Lit", "Components": [
            { "Type": "MeshRenderer" }, { "Type": "SetRotationOnEnable", "Rotation": [0, 180, 0] }] }],
        "Components": [{ "Type": "SetActiveOnAwake", "Active": false },
                       { "Type": "EnableOnAwake", "Components": ["./Lit:MeshRenderer"], "Enabled": false }] })");
    EXPECT_FALSE(At("A/On").ActiveSelf() || At("A/Lit").ActiveSelf());
    EXPECT_FALSE(At<MeshRenderer>("A/Lit").IsEnabled());

    At("A/Lit").SetActive(true);
    // The rotation is a world one: taken as local, 180 on top of the parent's 90 would face left.
    EXPECT_THAT(At("A/Lit").Forward(), IsNear(Direction::Back));
}

TEST_F(SwitchTest, AScaleFractionIsClampedToTheAuthoredScale) {
    LoadScene(R"({ "Name": "A", "Scale": 2, "Components": [{ "Type": "TweenedScale" }] })");
    TweenedScale& scaler = At<TweenedScale>("A");
    // Fractions are held to 0 to 1 and multiply the authored 2, so 1.5 gives 2 and -1 gives 0.
    for (const auto& [fraction, scale] : {std::pair{0.5f, 1.0f}, {1.5f, 2.0f}, {-1.0f, 0.0f}}) {
        scaler.SetScaleFraction(fraction);
        RunSeconds(0.5f);
        EXPECT_THAT(At("A").LocalScale(), IsNear(Vector3(scale), 1e-4f)) << fraction;
    }
    scaler.SetEnabled(false);
    EXPECT_EQ(At("A").LocalScale(), Vector3(2));
}

TEST_F(SwitchTest, TheDebugControlsSetTheFrameRateAndTheTimeScale) {
    LoadScene(
        R"({ "Name": "A", "Components": [{ "Type": "TargetFramerate", "Framerate": 30 }, { "Type": "SetTimeScale" }] })");
    Timing::SetTimeScale& control = At<Timing::SetTimeScale>("A");
    control.PlaySlow10x();
    // The control applies its own scale during the frame, so a value set directly in between is
    // overridden.
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(Service<Application>().TargetFrameRate, 30);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    control.Pause();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    control.Play1x();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

}
}
