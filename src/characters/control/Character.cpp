/*
 * Wires up a character when it wakes and lets other code ask it for its health, ground state,
 * attachment points and abilities. Awake fills unset references through PopulateComponents, then
 * instantiates both ability prefabs under the Abilities object. Health and Grounded keep no copy
 * and ask the components at each call. TweenFrom takes the body out of the simulation, moves it
 * away and glides it back, and the end of the tween puts it back in.
 */
#include "characters/control/Character.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/control/ControllableAnimator.h"
#include "framework/pools/ObjectUtil.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Control {

void Character::Describe(TypeBuilder<Character>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Body", &Character::Body)
        .Field("Collider", &Character::Collider)
        .Field("Avatar", &Character::Avatar)
        .Field("Feet", &Character::Feet)
        .Field("LeftHand", &Character::LeftHand)
        .Field("RightHand", &Character::RightHand)
        .Field("Mouth", &Character::Mouth)
        .Field("Weapon", &Character::Weapon)
        .Field("Damageable", &Character::Damageable)
        .Field("Animator", &Character::Animator)
        .Field("Groundable", &Character::Groundable)
        .Field("Hud", &Character::Hud)
        .Field("Id", &Character::Id)
        .Field("Abilities", &Character::Abilities)
        .Field("PrimaryAbilityPrefab", &Character::PrimaryAbilityPrefab)
        .Field("SpecialAbilityPrefab", &Character::SpecialAbilityPrefab)
        .Property("Health", &Character::Health)
        .Property("Grounded", &Character::Grounded)
        .Property("X", [](const Character& self) { return self.Host().Position().x; })
        .Property("Y", [](const Character& self) { return self.Host().Position().y; })
        .Property("Z", [](const Character& self) { return self.Host().Position().z; });
}

void Character::Awake() {
    // Comes first because it can set Abilities, which is the parent of both instances below.
    PopulateComponents();
    _primaryAbility = Objects::ObjectUtil::Instantiate(PrimaryAbilityPrefab, Abilities);
    _specialAbility = Objects::ObjectUtil::Instantiate(SpecialAbilityPrefab, Abilities);
}

// Fills only what is unset, so references assigned beforehand win. The hands, Mouth, Weapon and
// Hud are not searched for and stay empty if unassigned.
void Character::PopulateComponents() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Collider) Collider = GetComponentInChildren<Corvantis::Collider>();
    if (!Feet) Feet = Host();
    if (!Damageable) Damageable = GetComponent<Damage::Damageable>();
    if (!Animator) Animator = GetComponentInChildren<ControllableAnimator>();
    if (!Avatar) Avatar = Host().Find("Avatar");
    if (!Groundable) Groundable = GetComponent<Ground::Groundable>();
    if (!Abilities) Abilities = Host();
}

float Character::Health() const {
    return Damageable->Health();
}

bool Character::Grounded() const {
    return !Groundable || Groundable->Grounded();
}

Ref<SceneObject> Character::GetAttachmentPoint(CharacterAttachmentPoint point) const {
    switch (point) {
        case CharacterAttachmentPoint::Mouth: return Mouth;
        case CharacterAttachmentPoint::Feet: return Feet;
        case CharacterAttachmentPoint::LeftHand: return LeftHand;
        case CharacterAttachmentPoint::RightHand: return RightHand;
        case CharacterAttachmentPoint::Weapon: return Weapon;
    }
    // Reached only by a value outside the enum; an unassigned point already returns its own empty
    // reference above.
    return {};
}

void Character::TweenFrom(Vector3 offset, float duration) {
    SceneObject& object = Body->Host();
    // Read before the move, since it is where the tween ends. With home (2, 0, 0) and offset (0,
    // 0, -6), the object jumps to (2, 0, -6), the avatar looks along (0, 0, 6), and the glide ends
    // at (2, 0, 0).
    const Vector3 home = object.LocalPosition();
    SetSimulated(*Body, false);
    object.SetLocalPosition(home + offset);
    // An offset with almost no flattened length gives no direction to look along, so the avatar
    // then keeps its rotation.
    if (Length(Flattened(offset)) > 0.01f) Avatar->SetRotation(LookRotation(-Flattened(offset)));
    Tweens::LocalMove(object, home, duration).OnComplete(this, [this] { SetSimulated(*Body, true); });
}

void SetSimulated(Rigidbody& body, bool simulated) {
    body.SetDetectCollisions(simulated);
    body.SetKinematic(!simulated);
}

}
