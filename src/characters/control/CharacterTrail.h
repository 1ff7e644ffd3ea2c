#pragma once

#include "characters/control/Character.h"

namespace Corvantis::Effects {
class Ribbon;
}

namespace Corvantis::Control {

/// Plays a ribbon while the character above it is controlled and in the air.
class CharacterTrail : public Component {
public:
    Ref<Control::Character> Character;  ///< These three are found when unset.
    Ref<Ground::Groundable> Groundable;
    Ref<Effects::Ribbon> Ribbon;
    float InitialDelay = 2;  ///< Seconds after it is enabled, so that a teleport leaves no trail.

    static void Describe(TypeBuilder<CharacterTrail>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float _startTime = 0;
};

}
