#include "framework/behaviours/TweenedScale.h"
#include "support/SceneTest.h"

namespace Corvantis::Util {
namespace {

using SwitchTest = SceneTest;

TEST_F(SwitchTest, ATimedSwitchPutsEachTargetBackAsItWas) {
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

    popper.Hide();
    RunSeconds(0.2f);
    popper.Show();
    RunSeconds(1);
    EXPECT_TRUE(model.IsActive());
    EXPECT_EQ(shows, 0);

    popper.Hide();
    RunSeconds(1);
    EXPECT_FALSE(model.IsActive());
    popper.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(model.LocalScale(), Vector3(0));
    popper.SetEnabled(false);
    EXPECT_EQ(model.LocalScale(), Vector3(2));
}

TEST_F(SwitchTest, FollowersKeepTheirOwnOrientation) {
    LoadScene(R"({ "Name": "A", "Position": [1, 2, 3], "Rotation": [40, 90, 20], "Children": [
        { "Name": "Level", "Components": [{ "Type": "ParallelToGround" }] },
        { "Name": "Fixed", "Components": [{ "Type": "SetRotationOnUpdate", "Rotation": [0, 180, 0] },
                                          { "Type": "SnapToPosition", "Target": "..", "Offset": [0, 1, 0] }] }] })");
    RunFrames();
    EXPECT_THAT(At("A/Level").Forward(), IsNear(Direction::Right));
    EXPECT_THAT(At("A/Fixed").Forward(), IsNear(Direction::Back));
    EXPECT_THAT(At("A/Fixed").Position(), IsNear(Vector3(1, 3, 3)));
}

}
}
