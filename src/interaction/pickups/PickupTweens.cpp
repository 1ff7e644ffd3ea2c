/*
 * Spins, pulses and bobs a transform in endless loops from Play until Kill. Awake fills in a
 * missing transform and has to come before Play, which uses it untested.
 */
#include "interaction/pickups/PickupTweens.h"

#include "platform/tween/Tween.h"

namespace Corvantis {

void PickupTweens::Describe(TypeBuilder<PickupTweens>& type) {
    type.Field("Transform", &PickupTweens::Transform)
        .Field("ApplyRotation", &PickupTweens::ApplyRotation)
        .Field("OverrideRotation", &PickupTweens::OverrideRotation)
        .Field("WorldRotation", &PickupTweens::WorldRotation)
        .Field("RotateDuration", &PickupTweens::RotateDuration)
        .Field("ApplyScale", &PickupTweens::ApplyScale)
        .Field("ScaleTo", &PickupTweens::ScaleTo)
        .Field("ScaleDuration", &PickupTweens::ScaleDuration)
        .Field("ScaleEase", &PickupTweens::ScaleEase)
        .Field("ApplyBob", &PickupTweens::ApplyBob)
        .Field("BobHeight", &PickupTweens::BobHeight)
        .Field("BobDuration", &PickupTweens::BobDuration)
        .Operation("Play", &PickupTweens::Play)
        .Operation("Kill", &PickupTweens::Kill);
}

void PickupTweens::Play() {
    if (ApplyRotation) {
        // A relative full turn ends where it began, and the linear ease keeps the speed even
        // across loops.
        Tweens::LocalRotate(*Transform, {0, 360, 0}, RotateDuration)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    } else if (OverrideRotation) {
        Transform->SetEulerAngles(WorldRotation);
    }
    if (ApplyScale) {
        // Starting from 1, a ScaleTo of 1.2 swings between 1 and 1.2, with ScaleDuration for each
        // way.
        Transform->SetLocalScale(Vector3(1));
        Tweens::Scale(*Transform, Vector3(ScaleTo), ScaleDuration)
            .SetEase(ScaleEase)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    if (ApplyBob)
        Tweens::LocalMoveY(*Transform, BobHeight, BobDuration).SetRelative().SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PickupTweens::Kill() {
    if (!Transform) return;
    // The tweens must end first, or they would overwrite the resets below. Those use fixed values
    // and not the pose before Play, so the transform should rest at its parent's origin.
    Tweens::Kill(Transform);
    if (ApplyRotation) Transform->SetLocalRotation({});
    if (ApplyScale) Transform->SetLocalScale(Vector3(1));
    if (ApplyBob) Transform->SetLocalPosition({});
}

void PickupTweens::Awake() {
    if (!Transform) Transform = Host();
}

}
