#pragma once

#include "platform/scene/Component.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis {
class Animator;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Liquids {
class LiquidInteractor;
}

namespace Corvantis::Audio {

struct FootstepConfig {
    Ref<SceneObject> Prefab;  ///< A pooled effect.
    float Cooldown = 0;       ///< Seconds of game time before the next step may sound.
    bool Reparent = false;    ///< It goes along with the feet.

    static void Describe(TypeBuilder<FootstepConfig>& type);
};

/// Sounds a step each time that the walk puts a foot down, which the animator's "Steps" tells by changing its sign.
/// What sounds depends on where the feet are: water and lava before pollution, and pollution before ordinary ground.
/// Slow devices skip them.
class Footsteps : public Component {
public:
    Ref<Ground::Groundable> Groundable;  ///< These two are found on this object or above it when unset.
    Ref<Liquids::LiquidInteractor> LiquidInteractor;
    float FootstepFpsThreshold = 30;  ///< At or below this frame rate, no step sounds.
    float PollutedThreshold = 0.5f;
    FootstepConfig Normal, Polluted, Water, Lava;  ///< One without a template leaves the choice before it.

    static void Describe(TypeBuilder<Footsteps>& type);

private:
    void Awake() override;
    void LateUpdate() override;
    void Spawn();

    Ref<Animator> _animator;
    float _lastStepValue = 0;
    float _nextStepTime = 0;
    Environment::EnvironmentState _state;
};

}
