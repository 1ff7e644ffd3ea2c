/*
 * Checks keyframe sampling, the animator's states, layers, parameters and hand goals, and the
 * player of timed sequences. The animator tests write a controller to Moves.json, load it onto a
 * small jointed arm, set parameters, run frames and read the pose back from the scene. The
 * sequence test instead watches which objects are switched on and the order in which events are
 * heard.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/SequencePlayer.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::HasSubstr;

class HandGuide : public Component {
public:
    std::optional<Vector3> Target;

private:
    void OnAnimatorIk() override {
        // Without a target it sets neither goal nor weight. The hand is then expected back in its
        // pose after one frame, so a weight must not outlast the frame it was set for.
        if (!Target) return;
        GetComponent<Animator>()->SetIkPosition(IkGoal::LeftHand, *Target);
        GetComponent<Animator>()->SetIkPositionWeight(IkGoal::LeftHand, 1);
    }
};

class AnimatorTest : public SceneTest {
protected:
    // Twenty frames make a second, so the frame counts below can be read as times: 2 frames are
    // 0.1 s.
    AnimatorTest() { FrameTime = 0.05; }

    static Animator& Load(std::string_view layers) {
        // The rest pose puts the hand at (2, 1, 0): the arm at height 1, then two bones of length
        // 1 along x. Its reach from the arm is therefore 2.
        AddFile("Moves.json", Format("{{\"Layers\": [{0}]}}", layers));
        LoadScene(R"({"Name": "Model", "Components": [{"Type": "Animator", "Controller": "Moves"}], "Children": [
            {"Name": "Arm", "Position": [0, 1, 0], "Children": [{"Name": "Elbow", "Position": [1, 0, 0], "Children": [
                {"Name": "LeftHand", "Position": [1, 0, 0]}]}]}]})");
        return At<Animator>("Model");
    }
    static Vector3 Arm() { return At("Model/Arm").LocalPosition(); }
};

TEST(KeyframesTest, CurvesPassThroughKeysWithoutOvershootAndLoopsCloseUp) {
    const std::vector<Vector4> keys{{0.2f, 0, 0, 0}, {0.3f, 9, 0, 0}, {0.7f, 10, 0, 0}};
    const auto at = [&](float time, bool loop) { return SampleKeys(keys, time, loop, KeyBlend::Smooth).x; };
    // Outside the keys a curve that does not loop holds its first or last value.
    EXPECT_EQ(at(0, false), 0);
    EXPECT_EQ(at(1, false), 10);
    EXPECT_NEAR(at(0.3f, true), 9, 1e-4f);
    // A loop has length 1, so the last key at 0.7 leads on to the first at 1.2. Halfway, at 0.95,
    // the value is halfway from 10 to 0.
    EXPECT_NEAR(at(0.95f, true), 5, 1e-4f);
    EXPECT_NEAR(at(0, true), at(1, true), 1e-4f);
    for (int i = 20; i < 70; ++i) EXPECT_LE(at(i / 100.0f, true), at((i + 1) / 100.0f, true));
    // A quarter of the way from 0.3 to 0.7, hence 9 + 0.25 * 1.
    EXPECT_NEAR(SampleKeys(keys, 0.4f, false, KeyBlend::Linear).x, 9.25f, 1e-4f);
}

TEST_F(AnimatorTest, StatesFollowParametersAndCrossFade) {
    // Idle has no condition and comes last, as the fallback. Its second track names a node that
    // the model lacks, which must not disturb the first.
    Animator& animator = Load(R"({"States": [
        {"Name": "Dead", "When": ["Dead"], "Loop": false},
        {"Name": "Throw", "When": ["Throw"], "Duration": 0.5, "Loop": false},
        {"Name": "Run", "When": ["Speed > 0.5", "!Carrying"], "Fade": 0.2, "Tracks": [{"Node": "Arm", "Position": [[0, 4, 0, 0]]}]},
        {"Name": "Idle", "Tracks": [{"Node": "Arm", "Position": [[0, 2, 0, 0]]}, {"Node": "Wing", "Scale": [[0, 2, 2, 2]]}]}]})");
    RunFrames();
    // Position keys are offsets from the rest position: (2, 0, 0) on top of (0, 1, 0).
    EXPECT_THAT(Arm(), IsNear(Vector3(2, 1, 0)));
    animator.SetFloat("Speed", 1);
    RunFrames(2);
    // Two frames are half of the 0.2 s fade, so x is midway between 2 and 4.
    EXPECT_THAT(Arm(), IsNear(Vector3(3, 1, 0)));

    animator.SetTrigger("Throw");
    RunFrames(8);
    // Triggered again 0.4 s into a throw of 0.5 s. Were this ignored, the throw would be over 0.45
    // s later, when the state is checked. Carrying then bars Run, though Speed is still 1, and
    // Idle follows.
    animator.SetTrigger("Throw");
    animator.SetBool("Carrying", true);
    RunFrames(9);
    EXPECT_EQ(animator.StateName(), "Throw");
    RunFrames(3);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetTrigger("Throw");
    RunFrames();
    animator.SetBool("Dead", true);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Dead");

    // As when it goes back to a pool.
    animator.Host().SetActive(false);
    // The rest pose is back at once, before another frame runs. Dead was still set, so Idle after
    // the restart shows that the parameters are cleared too.
    EXPECT_EQ(Arm(), Vector3(0, 1, 0));
    animator.Host().SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, LayersReplaceOrAddByTheirWeights) {
    Animator& animator = Load(R"(
        {"States": [{"Tracks": [{"Node": "Arm", "Position": [[0, 4, 0, 0]]}, {"Node": "Elbow", "Rotation": [[0, 0, 30, 0]]}]}]},
        {"Name": "Arms", "Weight": 0, "States": [{"Tracks": [{"Node": "Arm", "Position": [[0, 0, 0, 8]]}]}]},
        {"Additive": true, "WeightParameter": "Speed", "FullWeightAt": 4,
         "States": [{"Tracks": [{"Node": "Elbow", "Rotation": [[0, 0, 40, 0]]}]}]})");
    animator.SetLayerWeight(animator.LayerIndex("Arms"), 0.25f);
    animator.SetFloat("Speed", 2);
    At("Model/Arm").SetLocalScale(Vector3(3));
    RunFrames();
    // The second layer replaces a quarter of the first: x is 0.75 * 4 = 3 and z is 0.25 * 8 = 2.
    // The additive layer weighs 2 / 4, so the elbow turns 30 + 0.5 * 40 = 50 degrees. The scale
    // has no track and must stay as it was set.
    EXPECT_THAT(Arm(), IsNear(Vector3(3, 1, 2)));
    EXPECT_NEAR(At("Model/Arm/Elbow").LocalEulerAngles().y, 50, 0.01f);
    EXPECT_EQ(At("Model/Arm").LocalScale(), Vector3(3));
    EXPECT_EQ(animator.LayerIndex("Legs"), -1);
}

TEST_F(AnimatorTest, ClipDrivesAParameterAtThePaceOfAnother) {
    Animator& animator = Load(R"({"States": [{"Duration": 2, "SpeedParameter": "Speed",
        "Tracks": [{"Parameter": "Steps", "Values": [[0, 1], [0.5, -1]]}]}]})");
    animator.SetFloat("Speed", 3.1f);
    int steps = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const float before = animator.GetFloat("Steps");
        RunFrames();
        // A change of sign counts as a step. Each pass crosses zero twice, a quarter and three
        // quarters of the way through. In 2 s the clip makes 3.1 passes, and the last tenth ends
        // before another crossing, so there are 6.
        steps += before * animator.GetFloat("Steps") < 0;
    }
    EXPECT_EQ(steps, 6);
}

TEST_F(AnimatorTest, HandReachesItsGoalAndReturns) {
    auto& guide = Load("").Host().AddComponent<HandGuide>();
    // About 1.32 from the arm, well within its reach of 2. The controller has no layers, so the
    // goal works without any clip.
    guide.Target = {0.5f, 2, 0.7f};
    RunFrames(2);
    EXPECT_THAT(At("Model/Arm/Elbow/LeftHand").Position(), IsNear(*guide.Target, 0.02f));
    guide.Target.reset();
    RunFrames();
    EXPECT_THAT(At("Model/Arm/Elbow/LeftHand").Position(), IsNear(Vector3(2, 1, 0)));
}

TEST_F(AnimatorTest, FaultyControllersAreRefused) {
    // In turn: a comparison with a lone equals sign, a duration of zero, an empty track, and keys
    // that go back in time.
    for (const std::string_view state : {R"({"When": ["Speed = 1"]})", R"({"Duration": 0})", R"({"Tracks": [{}]})",
                                         R"({"Tracks": [{"Parameter": "P", "Values": [[0.5, 0], [0.2, 1]]}]})"}) {
        AddFile("Bad.json", Format(R"({{"Layers": [{{"States": [{0}]}}]}})", state));
        EXPECT_THAT([] { Assets::Load<AnimatorController>("Bad"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Bad.json")))
            << state;
    }
}

using SequenceTest = SceneTest;

TEST_F(SequenceTest, SwitchesObjectsSignalsOnceAndCanStartOver) {
    // A shows from 0 to 1 and from 2 to 3. B has no end, so it stays on even after the sequence
    // stops.
    LoadScene(R"({"Name": "Show", "Children": [{"Name": "A"}, {"Name": "B"}, {"Name": "Flag"}],
        "Components": [{"Type": "SequencePlayer", "Sequence": {"Duration": 3,
            "Cues": [{"Object": "./A", "To": 1}, {"Object": "./B", "From": 1}, {"Object": "./A", "From": 2, "To": 3}],
            "Signals": [{"Time": 0}, {"Time": 3, "Raised": [{"Target": "./Flag", "Call": "SceneObject.SetActive", "Argument": false}]}]}}]})");
    auto& player = At<SequencePlayer>("Show");
    std::string heard;
    player.Sequence->Signals[0].Raised.Add(this, [&] { heard += "signal "; });
    player.Stopped.Add(this, [&] { heard += "stopped"; });
    const auto shown = [] {
        return std::string(At("Show/A").IsActive() ? "A" : "") + (At("Show/B").IsActive() ? "B" : "");
    };

    player.Play();
    RunSeconds(1.5f);
    EXPECT_EQ(shown(), "B");
    // Playing again in the middle goes back to time 0 at once, with no frame in between. It raises
    // the first signal again but not Stopped, hence two signals and one stop in the end.
    player.Play();
    EXPECT_EQ(shown(), "A");
    RunSeconds(2.5f);
    EXPECT_EQ(shown(), "AB");
    RunSeconds(2);
    EXPECT_EQ(shown(), "B");
    EXPECT_FALSE(At("Show/Flag").IsActive());
    EXPECT_EQ(heard, "signal signal stopped");
}

}
}
