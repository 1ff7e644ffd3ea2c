/*
 * Runs tweens on a scene object for set times and checks where they have brought it, then checks
 * some easing curves by themselves. A tween starts with the call that makes it, the chained calls
 * adjust it, and it moves as frames run. The expected positions follow from the time spent and the
 * easing.
 */
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

class TweenTest : public SceneTest {
protected:
    SceneObject& Target = SceneObject::Create("Target");
};

TEST_F(TweenTest, ItStartsFromTheValueAtTheEndOfItsDelayAndEasesOut) {
    int completions = 0;
    Tweens::LocalMoveY(Target, 6, 1).SetDelay(1).OnComplete(this, [&] { ++completions; });
    RunSeconds(0.5f);
    Target.SetPosition({1, 2, 0});
    RunSeconds(1);
    // Half a second into the move, easing out has covered 0.75 of the way from 2 to 6: 2 + 4 *
    // 0.75 = 5. The x set during the delay stays.
    EXPECT_THAT(Target.Position(), IsNear(Vector3(1, 5, 0), 1e-3f));
    RunSeconds(0.5f);
    EXPECT_EQ(Target.Position().y, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(Target));
}

TEST_F(TweenTest, ItLoopsTurnsRoundAndKeepsToItsClock) {
    Time::SetScale(0);
    // From makes 3 the start and not the goal. This tween follows the stopped game clock, so it
    // stays there.
    Tweens::Scale(Target, Vector3(3), 1).SetEase(Ease::Linear).From();
    Tweens::LocalMove(Target, {4, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetRealtime();
    Tweens::LocalRotate(Target, {0, 360, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever)
        .SetRelative()
        .SetRealtime();
    RunSeconds(1.25f);
    EXPECT_EQ(Target.LocalScale(), Vector3(3));
    // After 1.25 s the move has reached 4 and come a quarter of the way back. The turn has done
    // one and a quarter rounds, which leaves it at 90 degrees.
    EXPECT_NEAR(Target.Position().x, 3, 1e-3f);
    EXPECT_THAT(Target.Forward(), IsNear(Direction::Right, 1e-3f));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    // The two calls take their arguments in a different order: the amount and then the seconds
    // here, the seconds first for the shake.
    Tweens::PunchScale(Target, Vector3(0.5f), 1);
    Tweens::ShakePosition(Target, 1, Vector3(1));
    float smallest = 1, largest = 1, furthest = 0;
    while (Tweens::IsTweening(Target)) {
        RunFrames();
        smallest = std::min(smallest, Target.LocalScale().x);
        largest = std::max(largest, Target.LocalScale().x);
        furthest = std::max(furthest, Length(Target.Position()));
    }
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    EXPECT_LT(smallest, 0.7f);
    EXPECT_NEAR(furthest, 1, 0.1f);
    EXPECT_EQ(Target.LocalScale(), Vector3(1));
    EXPECT_EQ(Target.Position(), Vector3(0));
}

TEST_F(TweenTest, ItDiesQuietlyWhenKilledOrWithItsTarget) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    for (SceneObject* each : {&Target, &doomed}) Tweens::Move(*each, Vector3(1), 0.1f).OnComplete(this, [] { FAIL(); });
    Tweens::Kill(Target);
    DestroyNow(doomed);
    RunSeconds(1);
    // Killing leaves the target where it is and does not jump to the goal.
    EXPECT_EQ(Target.Position(), Vector3(0));
}

TEST(EaseTest, TheKindsHaveTheirShapes) {
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    // The bounce first touches its goal at 1 / 2.75 of the time, before it falls back.
    EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4f);
}

}
}
