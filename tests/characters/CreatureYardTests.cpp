/*
 * Runs small gameplay parts in one shared yard scene, each test acting on objects that it finds by
 * path. SetUp loads the scene and waits for the creature's arrival, so every test begins with a
 * creature in play. Tests then trigger a part directly and let game time pass where the effect
 * needs it, with waits chosen to fall on either side of the expected moment.
 */
#include "characters/ArenaTest.h"
#include "characters/abilities/Ability.h"
#include "characters/cameras/CameraController.h"
#include "characters/cameras/CameraTarget.h"
#include "characters/control/ControllableAnimator.h"
#include "characters/control/GlidingSpawners.h"
#include "characters/control/PlayerController.h"
#include "gameflow/scenes/LevelExit.h"
#include "interaction/portals/Portal.h"
#include "interaction/portals/PortalManager.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "ui/widgets/UiPlayerToasts.h"
#include "world/spawning/SpawnStochastic.h"

// The yard of small parts that levels and creatures are built with, each seen doing its one job in a round.

namespace Corvantis {
namespace {

class CreatureYardTest : public ArenaTest {
protected:
    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/CreatureYard" })");
        // This has to be checked before the wait, since the opening view is gone once play has
        // begun.
        EXPECT_TRUE(At("Yard/Intro").IsActive());
        AwaitArrival();
    }
};

TEST_F(CreatureYardTest, TheOpeningViewGoesWhenPlayBeginsAndTurnedThingsFaceTheirMark) {
    ASSERT_TRUE(Gameplay::GameplayManager::CurrentRound()->IsPlaying());
    EXPECT_FALSE(At("Yard/Intro").IsActive());

    // The frames let the turning parts catch up with the camera before their directions are
    // compared.
    RunFrames(2);
    const Vector3 camera = Camera::Main()->Host().Position();
    const SceneObject& sign = At("Yard/Sign");
    EXPECT_THAT(sign.Forward(), IsNear(Normalized(camera - sign.Position()), 1e-3f));
    const SceneObject& vane = At("Yard/Vane");
    // The vane points away from its mark, from the start towards itself, while the sign above
    // points at the camera.
    EXPECT_THAT(vane.Forward(), IsNear(Normalized(vane.Position() - At("Yard/Start").Position()), 1e-3f));

    At("Yard/Crane").SetActive(true);
    EXPECT_FALSE(At<VirtualCamera>("Yard/Crane").LookAt);
    EXPECT_FALSE(At<VirtualCamera>("Yard/Crane").HardLookAt);
}

TEST_F(CreatureYardTest, ALockHoldsTheCreatureForItsDurationAndAToastReachesThePlayer) {
    At<Control::LockPlayerControl>("Yard/Freeze").Lock();
    EXPECT_TRUE(Input().IsLocked());
    // The lock must have run out within these 1.1 s; the check before it shows that it was in
    // force at all.
    RunSeconds(1.1f);
    EXPECT_FALSE(Input().IsLocked());

    std::vector<std::string> toasts;
    // The key arrives as a view, which does not own its characters, so it is copied into a string
    // to be compared later.
    Player().Toasted.Add(this, [&](Players::Player&, std::string_view key) { toasts.emplace_back(key); });
    At<AddPlayerToast>("Yard/Toast").Activate();
    EXPECT_THAT(toasts, testing::ElementsAre("CheckpointToast"));
}

TEST_F(CreatureYardTest, AFlagMakesTheNearestPortalTheCheckpointOnce) {
    const Ref<Portals::Portal> start = Creature().LastUsedPortal();
    ASSERT_TRUE(start);
    Portals::SetPortalCheckpoint& flag = At<Portals::SetPortalCheckpoint>("Yard/Flag");
    flag.Activate();
    EXPECT_EQ(Creature().LastUsedPortal().Get(), &At<Portals::Portal>("Yard/Spare"));

    // Once it has worked it is spent, even when the creature has used another portal since.
    Creature().SetLastUsedPortal(start);
    // With the start portal put back, a second effect of the flag would show as a change to the
    // spare portal. Without that step both outcomes would look the same.
    flag.Activate();
    EXPECT_EQ(Creature().LastUsedPortal(), start);
}

TEST_F(CreatureYardTest, TheCameraKeepsANearSentryInFrameUntilItBreaks) {
    RunSeconds(0.5f);
    const Ref<Cameras::CameraTarget> mark = At("Yard/Sentry").GetComponentInChildren<Cameras::CameraTarget>();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->Active());
    // The search after the kill relies on this being the controller's current list and not a
    // snapshot.
    const auto& framed = Cameras::CameraController::Instance()->Targets();
    EXPECT_NE(std::ranges::find(framed, mark), framed.end());

    At<Damage::Damageable>("Yard/Sentry").Kill(Creature().Damageable->Damager);
    // The mark comes loose from the sentry at once, before another frame runs, and may stay in the
    // camera's list a little longer. It has to be out of it after 1.5 s.
    EXPECT_FALSE(mark->Host().Parent());
    RunSeconds(1.5f);
    EXPECT_EQ(std::ranges::find(framed, mark), framed.end());
}

TEST_F(CreatureYardTest, TheAimIsPulledToTheTargetThatWeighsMost) {
    Creature().Host().SetPosition({0, 0, 0});
    At("Yard/Dummies").SetActive(true);
    Devices::VirtualPad pad;
    pad.SetAxis("righty", -1);
    RunSeconds(0.3f);
    // This is the baseline: with the dummies present but no fire held, the aim runs straight along
    // z. The sideways pull expected below, more than 0.05, lies outside the tolerance of 0.02 used
    // here.
    ASSERT_THAT(Creature().Avatar->Forward(), IsNear(Vector3{0, 0, 1}, 0.02f));
    Input().PressAndHold("Fire");
    RunSeconds(0.5f);
    EXPECT_GT(Creature().Avatar->Forward().x, 0.05f);
}

TEST_F(CreatureYardTest, TheCreatureLeavesTheIslandInASparkle) {
    // The place is noted first, because Position reads the selected creature and there is none
    // after the exit.
    const Vector3 where = Position();
    At<Levels::LevelExit>("Yard/Exit").ActivateWithDelay(0.5f);
    // The two waits straddle the delay of 0.5 s: the creature is still there at 0.4 s and gone at
    // 0.6 s.
    RunSeconds(0.4f);
    EXPECT_TRUE(Manager().Selected());
    RunSeconds(0.2f);
    EXPECT_FALSE(Manager().Selected());
    EXPECT_THAT(At("Departure").Position(), IsNear(where, 1e-3f));
}

TEST_F(CreatureYardTest, AMachineWalksOutOfItsGateWithoutBeingPushed) {
    Spawning::SpawnStochastic& gate = At<Spawning::SpawnStochastic>("Yard/Gate");
    Ref<SceneObject> scuttler;
    gate.OnSpawned.Add(this, [&](Ref<SceneObject> spawned) { scuttler = spawned; });
    gate.Spawn();
    // No time has passed since Spawn, so the listener must have been called from within it.
    ASSERT_TRUE(scuttler);
    EXPECT_THAT(scuttler->Position(), IsNear(Vector3{0, 0, 17}, 1e-3f));
    EXPECT_TRUE(scuttler->GetComponent<Rigidbody>()->IsKinematic());
    // It faces the way that it walks.
    EXPECT_THAT(scuttler->GetComponent<Control::Character>()->Avatar->Forward(), IsNear(Vector3{0, 0, -1}, 1e-3f));

    // The walk leads from z = 17 to z = 14. The body is kinematic on the way, so forces do not
    // move it, and it is given back to physics at the end.
    RunSeconds(1.1f);
    EXPECT_THAT(Flattened(scuttler->Position()), IsNear(Vector3{0, 0, 14}, 0.05f));
    EXPECT_FALSE(scuttler->GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(CreatureYardTest, AnAbilitysPartsSitOnItsCharacterAndMoveItsAnimator) {
    // The tip has moved from the claw into the hauler's grip.
    const SceneObject& grip = At("Yard/Puppet/Model/Body/Arms/Grip");
    // The child that remains is the pose used further down; the tip now hangs under the grip.
    EXPECT_EQ(At("Yard/Puppet/Claw").ChildCount(), 1);
    EXPECT_THAT(At("Yard/Puppet/Model/Body/Arms/Grip/Tip").Position(), IsNear(grip.Position(), 1e-4f));

    const Control::ControllableAnimator& animator = At<Control::ControllableAnimator>("Yard/Puppet");
    EXPECT_EQ(animator.IkLeftHandTarget.Get(), &At("Yard/Puppet/Handle"));
    EXPECT_FALSE(animator.IkRightHandTarget);

    Animator& model = At<Animator>("Yard/Puppet/Model");
    // The call names no parameter, so the pose itself must lead to the model's Firing flag.
    // Setting it both ways shows that the value is passed on and not merely switched on.
    At<Abilities::AbilityAnimation>("Yard/Puppet/Claw/Pose").SetBool(true);
    EXPECT_TRUE(model.GetBool("Firing"));
    At<Abilities::AbilityAnimation>("Yard/Puppet/Claw/Pose").SetBool(false);
    EXPECT_FALSE(model.GetBool("Firing"));
}

}
}
