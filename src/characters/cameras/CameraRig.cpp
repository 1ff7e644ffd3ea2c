/*
 * Small components that adjust cameras or objects to what the camera controller sees. Most work in
 * the late update, reading the controller afresh each time and doing nothing while there is none.
 * One widens a virtual camera's view with the spread of its target group, others turn an object or
 * carry it along with the focus, and two act once, when play begins or when they are enabled.
 */
#include "characters/cameras/CameraRig.h"

#include "characters/cameras/CameraController.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/cameras/VirtualCamera.h"

namespace Corvantis::Cameras {

void QuorvelCamera::Describe(TypeBuilder<QuorvelCamera>& type) {
    type.Field("Camera", &QuorvelCamera::Camera)
        .Field("Group", &QuorvelCamera::Group)
        .Field("FieldOfViewForDistance", &QuorvelCamera::FieldOfViewForDistance)
        .Field("FieldOfViewSmoothTime", &QuorvelCamera::FieldOfViewSmoothTime);
}

void QuorvelCamera::LateUpdate() {
    const Ref<CameraController> controller = CameraController::Instance();
    if (!controller || !Camera || !Group) return;
    // Starts at 0, so a group with no live members gets the curve's value at 0. Members 4 and 12
    // units from the focus give its value at 12.
    float farthest = 0;
    for (const TargetGroup::Member& member : Group->Members) {
        if (member.Target) farthest = std::max(farthest, controller->DistanceFromFocus(*member.Target));
    }
    // Eases from the camera's present angle, so a member that joins or leaves causes no jump. The
    // velocity has to persist between frames for the easing to work.
    Camera->FieldOfView = SmoothDamp(Camera->FieldOfView, FieldOfViewForDistance.Evaluate(farthest),
                                     _fieldOfViewSmoothVelocity, FieldOfViewSmoothTime, Infinity, Time::Delta());
}

void InitialCameraController::Start() {
    // The round is looked up once, at the start. With no round by then nothing is registered, and
    // the object stays on.
    if (const auto round = Gameplay::GameplayManager::CurrentRound())
        round->OnPlaying.Add(this, [this] { Host().SetActive(false); });
}

void LookAtBehaviour::Describe(TypeBuilder<LookAtBehaviour>& type) {
    type.Field("Transform", &LookAtBehaviour::Transform)
        .Field("UseRotationOffset", &LookAtBehaviour::UseRotationOffset)
        .Field("RotationOffset", &LookAtBehaviour::RotationOffset);
}

void LookAtBehaviour::TurnTowards(const SceneObject& target) {
    SceneObject& turned = Transform ? *Transform : Host();
    // Facing the target sets the rotation anew, so the offset below does not add up from frame to
    // frame.
    turned.LookAt(target.Position());
    // Multiplied on the right, the offset turns about the object's own axes after it has faced the
    // target: (0, 90, 0) leaves its side towards the target.
    if (UseRotationOffset) turned.SetLocalRotation(turned.LocalRotation() * FromEuler(RotationOffset));
}

void LookAtCamera::LateUpdate() {
    const Ref<CameraController> controller = CameraController::Instance();
    if (controller && controller->Camera()) TurnTowards(controller->Host());
}

void LookAtObject::Describe(TypeBuilder<LookAtObject>& type) {
    type.Base<LookAtBehaviour>().Field("Target", &LookAtObject::Target).Operation("Apply", &LookAtObject::Apply);
}

void LookAtObject::Apply() {
    if (Target) TurnTowards(*Target);
}

void SnapToCameraFocus::Describe(TypeBuilder<SnapToCameraFocus>& type) {
    type.Field("Offset", &SnapToCameraFocus::Offset)
        .Field("OverrideHeight", &SnapToCameraFocus::OverrideHeight)
        .Field("Height", &SnapToCameraFocus::Height);
}

void SnapToCameraFocus::LateUpdate() {
    const Ref<CameraController> controller = CameraController::Instance();
    if (!controller) return;
    const Vector3 point = controller->Focus() + Offset;
    // Height replaces the sum, Offset.y included. A focus of (3, 1, 4) with an offset of (0, 2, 0)
    // gives (3, 3, 4), or (3, 0, 4) when overridden with a height of 0.
    Host().SetPosition({point.x, OverrideHeight ? Height : point.y, point.z});
}

void DisableHardLookAtOnEnable::OnEnable() {
    // Runs at each enabling, and nothing here restores the settings on disabling. A LookAt
    // assigned afterwards stays.
    if (const Ref<VirtualCamera> camera = GetComponent<VirtualCamera>()) {
        camera->LookAt = nullptr;
        camera->HardLookAt = false;
    }
}

}
