/*
 * Turns the ground a little way ahead into one factor each frame and eases the runner towards that
 * share of the speed it had at Start. Pollution and liquid each give a factor, and the two
 * multiply. Off the ground neither is looked at, so the target is the full speed again.
 */
#include "world/environment/EnvironmentMaxSpeed.h"

#include "characters/control/RunningControllable.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Environment {

using Liquids::LiquidType;

void EnvironmentMaxSpeed::Describe(TypeBuilder<EnvironmentMaxSpeed>& type) {
    type.Field("Transform", &EnvironmentMaxSpeed::Transform)
        .Field("Running", &EnvironmentMaxSpeed::Running)
        .Field("Groundable", &EnvironmentMaxSpeed::Groundable)
        .Field("Distance", &EnvironmentMaxSpeed::Distance)
        .Field("HasMaxSpeedInPollution", &EnvironmentMaxSpeed::HasMaxSpeedInPollution)
        .Field("MaxSpeedForPollution", &EnvironmentMaxSpeed::MaxSpeedForPollution)
        .Field("HasMaxSpeedInLiquids", &EnvironmentMaxSpeed::HasMaxSpeedInLiquids)
        .Field("MaxSpeedInWater", &EnvironmentMaxSpeed::MaxSpeedInWater)
        .Field("MaxSpeedInLava", &EnvironmentMaxSpeed::MaxSpeedInLava)
        .Field("SmoothTime", &EnvironmentMaxSpeed::SmoothTime);
}

Ref<EnvironmentManager> EnvironmentMaxSpeed::Environment() {
    return EnvironmentManager::Instance();
}

float EnvironmentMaxSpeed::GetSpeedScaleForLiquidType(LiquidType type) const {
    switch (type) {
        case LiquidType::Water: return MaxSpeedInWater;
        case LiquidType::Lava: return MaxSpeedInLava;
        // A neutral factor, so other kinds leave the pollution's factor as it is.
        default: return 1;
    }
}

void EnvironmentMaxSpeed::Start() {
    if (!Transform) Transform = Host();
    if (!Running) Running = GetComponentInChildren<Control::RunningControllable>();
    if (!Groundable) Groundable = GetComponentInChildren<Ground::Groundable>();
    // Taken once, because Update overwrites the same field. Reading it again later would apply the
    // slowdown to a speed that is already slowed.
    _baseMaxSpeed = Running->RunningSpeed;
}

void EnvironmentMaxSpeed::Update() {
    const Vector3 probe = Transform->Position() + Transform->Forward() * Distance;
    const bool grounded = Groundable->Grounded();
    float factor = 1;
    if (HasMaxSpeedInPollution && grounded) {
        _state = EnvironmentManager::StateAt(probe);
        factor = MaxSpeedForPollution.Evaluate(_state.Pollution);
    }
    if (HasMaxSpeedInLiquids && grounded) {
        const Ref<Liquids::LiquidManager> liquids = Liquids::LiquidManager::Instance();
        // Multiplied and not assigned, so that both hindrances count: with a base speed of 6, a
        // pollution factor of 0.5 and a liquid factor of 0.4, the target is 6 * 0.2 = 1.2.
        if (liquids) factor *= GetSpeedScaleForLiquidType(liquids->GetPreciseLiquidType(probe));
    }
    // Starts from the runner's present speed, so a value set from elsewhere is also eased back to
    // the target. The velocity must persist between frames for the easing to stay smooth, and the
    // infinite limit leaves the rate of change uncapped.
    Running->RunningSpeed = SmoothDamp(Running->RunningSpeed, factor * _baseMaxSpeed, _smoothingMaxSpeed, SmoothTime,
                                       Infinity, Time::Delta());
}

}
