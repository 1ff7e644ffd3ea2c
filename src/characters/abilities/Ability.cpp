/*
 * Ties an ability to the character above it, and through that to the character's controller and
 * animator. Ability::OnEnable finds the character and follows its controller until OnDisable.
 * AbilityAnimation and AbilityAttachment look up an ability in turn and work through its
 * Character, so they have no effect while that is unset.
 */
#include "characters/abilities/Ability.h"

#include "characters/control/ControllableAnimator.h"
#include "platform/render/Texture.h"

namespace Corvantis::Abilities {

void Ability::Describe(TypeBuilder<Ability>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Icon", &Ability::Icon)
        .Field("InputAction", &Ability::InputAction)
        .Field("CanAim", &Ability::CanAim)
        .Property("Using", &Ability::Using)
        .Property("CoolingDown", &Ability::CoolingDown)
        .Property("EnergyFraction", &Ability::EnergyFraction);
}

void Ability::OnEnable() {
    if (!Character) Character = GetComponentInParent<Control::Character>();
    if (!Character) return;
    // Takes over the controller of the moment, since ControllerChanged tells only of later
    // changes.
    FollowController();
    Character->ControllerChanged.Add(this, &Ability::FollowController);
}

void Ability::OnDisable() {
    if (Character) Character->ControllerChanged.Remove(this);
}

void Ability::SetAnimatorBool(std::string_view name, bool value) {
    if (Character && Character->Animator) Character->Animator->SetBool(name, value);
}

void Ability::SetAnimatorTrigger(std::string_view name) {
    if (Character && Character->Animator) Character->Animator->SetTrigger(name);
}

void AbilityAnimation::Describe(TypeBuilder<AbilityAnimation>& type) {
    type.Field("Name", &AbilityAnimation::Name)
        .Field("Ability", &AbilityAnimation::Ability)
        .Operation("SetBool", &AbilityAnimation::SetBool);
}

void AbilityAnimation::SetBool(bool value) {
    if (!Ability) Ability = GetComponentInParent<Abilities::Ability>();
    if (Ability) Ability->SetAnimatorBool(Name, value);
}

void AbilityAttachment::Describe(TypeBuilder<AbilityAttachment>& type) {
    type.Field("Ability", &AbilityAttachment::Ability).Field("AttachmentPoint", &AbilityAttachment::AttachmentPoint);
}

void AbilityAttachment::OnEnable() {
    if (!Ability) Ability = GetComponentInParent<Abilities::Ability>();
    // Ability::OnEnable fills in Character, so the ability has to be enabled before this part;
    // otherwise the part stays where it is.
    if (!Ability || !Ability->Character) return;
    const Ref<SceneObject> point = Ability->Character->GetAttachmentPoint(AttachmentPoint);
    if (!point) return;
    // Avoids a needless change of parent when the part is enabled again. The pose is set afresh
    // either way.
    if (Host().Parent() != point) Host().SetParent(point);
    Host().SetPose(point->Position(), point->Rotation());
}

}
