/*
 * Lays an object between a character's hands, placed at the right one and turned towards the left.
 * Apply first fills in unset references and then poses the object once, so it has to be called
 * again after the hands have moved.
 */
#include "characters/ai/AiTwoHanded.h"

#include "characters/ai/AiCharacter.h"
#include "characters/ai/AiController.h"

namespace Corvantis::Ai {

void AiTwoHanded::Describe(TypeBuilder<AiTwoHanded>& type) {
    type.Field("Controller", &AiTwoHanded::Controller)
        .Field("Character", &AiTwoHanded::Character)
        .Field("Transform", &AiTwoHanded::Transform)
        .Field("RightHand", &AiTwoHanded::RightHand)
        .Field("LeftHand", &AiTwoHanded::LeftHand)
        .Field("UseRotationOffset", &AiTwoHanded::UseRotationOffset)
        .Field("RotationOffset", &AiTwoHanded::RotationOffset)
        .Operation("Apply", &AiTwoHanded::Apply);
}

void AiTwoHanded::Populate() {
    if (!Controller) Controller = GetComponentInParent<AiController>();
    if (!Character) Character = GetComponentInParent<AiCharacter>();
    if (!Transform) Transform = Host();
    // The hands are looked up through the character, which must therefore be found first.
    // References that are already set are kept.
    if (Character && !LeftHand) LeftHand = Character->GetAttachmentPoint(Control::CharacterAttachmentPoint::LeftHand);
    if (Character && !RightHand)
        RightHand = Character->GetAttachmentPoint(Control::CharacterAttachmentPoint::RightHand);
}

void AiTwoHanded::Apply() {
    Populate();
    if (!Transform || !RightHand || !LeftHand) return;
    Transform->SetPosition(RightHand->Position());
    Transform->LookAt(LeftHand->Position());
    // LookAt has just set the rotation anew, so the offset, turned about the object's own axes,
    // does not build up from call to call.
    if (UseRotationOffset) Transform->SetLocalRotation(Transform->LocalRotation() * FromEuler(RotationOffset));
}

}
