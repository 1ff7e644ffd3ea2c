/*
 * Drives the player's creature through virtual presses, device keys and a virtual pad, then checks
 * what comes out as button states, velocity, position, facing or jump events. Each test starts the
 * arena with Play() before it touches the input. Keys and held presses stay down until the test
 * releases them, so a value that drops to zero and returns shows a lock masking the input, not a
 * released key. Most waits stop just short of a limit and then just past it.
 */
#include "characters/ArenaTest.h"
#include "characters/control/AimingControllable.h"
#include "characters/control/HoverControllable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Corvantis::Control {
namespace {

using ControlTest = ArenaTest;

TEST_F(ControlTest, AVirtualPressIsHeldForItsFramesAndReadsAsDownAndUpAroundThem) {
    Play();
    Input().PressNextFrame("Wave", 1);
    std::string down, held, up;
    // The states are read before RunFrames() in the loop header, so the first character shows the
    // state before any frame has run. The button is held in frame 1 only, yet down reads true in
    // frames 0 to 2 and up in frames 1 to 3: each edge is widened by a frame on both sides, so a
    // reader that runs slightly early or late still catches it.
    for (int frame = 0; frame < 5; ++frame, RunFrames()) {
        down += Input().GetButtonDown("Wave") ? 'x' : '.';
        held += Input().GetButton("Wave") ? 'x' : '.';
        up += Input().GetButtonUp("Wave") ? 'x' : '.';
    }
    EXPECT_EQ(down, "xxx..");
    EXPECT_EQ(held, ".x...");
    EXPECT_EQ(up, ".xxx.");
}

TEST_F(ControlTest, LocksAndThePauseMenuSilenceAllInputForAWhile) {
    Play();
    Devices::SetKey("D", true);
    Input().PressAndHold("Wave");
    Input().LockFor(0.5f);
    // 0.4 s falls inside the lock of 0.5 s, and the further 0.2 s takes the time to 0.6 s, past
    // its end.
    RunSeconds(0.4f);
    EXPECT_EQ(Input().GetAxis("Move Horizontal"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Input().GetAxis("Move Horizontal"), 1);

    PlayerController::PauseMenuOpened();
    RunSeconds(1);
    PlayerController::PauseMenuClosed();
    RunSeconds(0.2f);
    // Closing the menu does not give the input back at once: it is still silent after 0.2 s and
    // returns by 0.3 s.
    EXPECT_FALSE(Input().GetButton("Wave"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Input().GetButton("Wave"));
}

TEST_F(ControlTest, SceneWiringTakesTheControlsAwayForFiveSecondsOfGameTimeOrUntilItLetsGo) {
    // Both objects start inactive, so each lock begins when the test activates its object.
    Play(R"({ "Name": "Timed", "Active": false, "Components": [{ "Type": "LockPlayerControl", "Mode": "Duration" }] },
        { "Name": "Held", "Active": false, "Components": [{ "Type": "LockPlayerControl" }] })");
    Gameplay::GameplayRound& round = *Gameplay::GameplayManager::CurrentRound();
    round.Pause();
    RunFrames(2);
    At("Timed").SetActive(true);
    // These 3 s pass while the round is paused and must not use up the lock. After the resume it
    // holds at 4.8 s and is gone at 5.2 s.
    RunSeconds(3);
    round.Resume();
    RunSeconds(4.8f);
    EXPECT_TRUE(Input().IsLocked()) << "the pause does not count";
    RunSeconds(0.4f);
    EXPECT_FALSE(Input().IsLocked());

    At("Held").SetActive(true);
    RunSeconds(10);
    EXPECT_TRUE(Input().IsLocked());
    // No frame runs before the next check, so deactivating the object has to lift the lock
    // immediately.
    At("Held").SetActive(false);
    EXPECT_FALSE(Input().IsLocked());
}

class FrameRateTest : public ArenaTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(30, 60, 144));

TEST_P(FrameRateTest, ACreatureStartsTurnsAndStopsCrisplyWhileTheCameraGlides) {
    // The frame time is set before Play(), so the whole round runs at the tested rate.
    FrameTime = 1.0 / GetParam();
    Play();
    Creature().Host().SetPosition({0, 0, -10});
    const float top = Creature().Running->RunningSpeed;
    const auto velocity = [] { return Creature().Body->Velocity(); };

    Devices::SetKey("D", true);
    // The limit is in seconds, about 10 frames at a rate of 30 and 50 at 144, so handling that
    // depends on the frame count would fail at one end.
    EXPECT_TRUE(RunUntil([&] { return velocity().x > 0.8f * top; }, 0.35f));
    RunSeconds(2);
    EXPECT_THAT(velocity(), IsNear(Vector3(top, 0, 0), 0.05f));
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Camera::Main()->Host().Position().x;
        RunFrames();
        // Checked for each frame rather than over the whole stretch, because an average would hide
        // a camera that stutters.
        EXPECT_NEAR((Camera::Main()->Host().Position().x - before) / FrameTime, top, 0.1);
    }

    Devices::SetKey("D", false);
    Devices::SetKey("A", true);
    // Turning round covers 1.8 times the top speed, against 0.8 times for the start, but gets only
    // 0.1 s more.
    EXPECT_TRUE(RunUntil([&] { return velocity().x < -0.8f * top; }, 0.45f));

    Devices::SetKey("A", false);
    const Vector3 released = Position();
    EXPECT_TRUE(RunUntil([&] { return Length(velocity()) < 0.1f; }, 0.3f));
    EXPECT_LT(Distance(Position(), released), 0.7f);
}

TEST_F(ControlTest, OnlyHauJumpsASecondTimeAndNobodyAThird) {
    Play();
    const auto jumpsOfThreePresses = [&] {
        int jumps = 0;
        Creature().GetComponent<JumpingControllable>()->Jumped.Add(this, [&] { ++jumps; });
        // The presses are 0.3 s apart, so the later ones come while the first jump is still in the
        // air. The 2 s afterwards let the creature land before the next count.
        for (int press = 0; press < 3; ++press) {
            Input().PressNextFrame("Jump", 1);
            RunSeconds(0.3f);
        }
        RunSeconds(2);
        EXPECT_FALSE(Creature().GetComponent<JumpingControllable>()->IsJumping());
        return jumps;
    };
    EXPECT_EQ(jumpsOfThreePresses(), 1);
    // The lambda asks for Creature() on each call, so the second count listens to the newly chosen
    // creature.
    Choose(Creatures::Element::Air);
    EXPECT_EQ(jumpsOfThreePresses(), 2);
}

TEST_F(ControlTest, HoveringLastsAsLongAsItsEnergyWhichTheGroundRestores) {
    Play();
    Choose(Creatures::Element::Air);
    const HoverControllable& hover = *Creature().GetComponent<HoverControllable>();
    Creature().Host().SetPosition({9, 5, 0});
    Input().PressAndHold("Hover");
    RunSeconds(hover.HoverDuration);
    EXPECT_GT(Position().y, 3.5f);
    // The button is still held, so hovering ends because the energy has run out and not because of
    // a release.
    RunSeconds(0.4f);
    EXPECT_FALSE(hover.Hovering());
    RunSeconds(1.5f);
    EXPECT_EQ(hover.EnergyFraction(), 1);
}

TEST_F(ControlTest, TheStickAimsAndFiringPullsTowardsANearbyEnemy) {
    Play(R"({ "Name": "Foe", "Layer": "Enemy", "Position": [5, 0.5, 0], "Components": [
              { "Type": "SphereCollider" }, { "Type": "Damageable", "DefaultVulnerability": 1 }] })");
    Devices::VirtualPad pad;
    pad.SetAxis("rightx", 1);
    RunSeconds(0.4f);
    EXPECT_THAT(Creature().Avatar->Forward(), IsNear(Direction::Right, 0.01f));
    pad.SetAxis("righttrigger", 1);
    RunSeconds(0.5f);
    // The direction is flattened, so the foe's height does not count towards the angle.
    EXPECT_LT(Angle(Creature().Avatar->Forward(), Flattened(At("Foe").Position() - Position())), 3);
}

}
}
