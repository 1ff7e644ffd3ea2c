#pragma once

#include "framework/pools/PooledEffect.h"

namespace Corvantis::Levels {

/// Takes the player's creature out of the level.
class LevelExit : public Component {
public:
    Ref<Pools::PooledEffect> ExitEffect;

    static void Describe(TypeBuilder<LevelExit>& type);

    /// The creature rises while it waits.
    void ActivateWithDelay(float delay);
    void Activate();
};

}
