/*
 * Decides in each frame whether a ribbon plays or fades out, from the time since it was enabled,
 * the ground state and whether the character has a controller.
 */
#include "characters/control/CharacterTrail.h"

#include "interaction/effects/Ribbon.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Control {

void CharacterTrail::Describe(TypeBuilder<CharacterTrail>& type) {
    type.Field("Character", &CharacterTrail::Character)
        .Field("Groundable", &CharacterTrail::Groundable)
        .Field("Ribbon", &CharacterTrail::Ribbon)
        .Field("InitialDelay", &CharacterTrail::InitialDelay);
}

void CharacterTrail::Awake() {
    if (!Character) Character = GetComponentInParent<Control::Character>();
    if (!Groundable) Groundable = GetComponentInParent<Ground::Groundable>();
    if (!Ribbon) Ribbon = GetComponent<Effects::Ribbon>();
}

void CharacterTrail::OnEnable() {
    // Enabled at 10 s with a delay of 2, the ribbon can first play at 12 s.
    _startTime = Time::Now() + InitialDelay;
    Ribbon->Stop();
}

void CharacterTrail::Update() {
    if (Time::Now() < _startTime || Groundable->Grounded() || !Character->Controlled()) {
        Ribbon->FadeToStop();
    } else {
        Ribbon->Play();
    }
}

}
