#pragma once

#include "platform/math/Curve.h"
#include "world/environment/EnvironmentState.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Control {
class RunningControllable;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Environment {

class EnvironmentManager;

/// Slows a runner that stands on polluted ground, or in water or lava, by scaling its running speed by what lies just
/// ahead of it. In the air the speed comes back.
class EnvironmentMaxSpeed : public Component {
public:
    Ref<SceneObject> Transform;                 ///< Whose forward is ahead. Unset: this object.
    Ref<Control::RunningControllable> Running;  ///< These two are found on this object or below it when unset.
    Ref<Ground::Groundable> Groundable;
    float Distance = 1;  ///< How far ahead the ground is probed.
    bool HasMaxSpeedInPollution = true;
    Curve MaxSpeedForPollution;  ///< The factor over the pollution, 0..1.
    bool HasMaxSpeedInLiquids = true;
    float MaxSpeedInWater = 0;  ///< Factors of the speed.
    float MaxSpeedInLava = 0;
    float SmoothTime = 1;  ///< Seconds.

    static void Describe(TypeBuilder<EnvironmentMaxSpeed>& type);

    static Ref<EnvironmentManager> Environment();

    float GetSpeedScaleForLiquidType(Liquids::LiquidType type) const;

private:
    void Start() override;
    void Update() override;

    float _baseMaxSpeed = 0;
    float _smoothingMaxSpeed = 0;
    EnvironmentState _state;
};

}
