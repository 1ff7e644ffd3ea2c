#pragma once

#include "framework/timing/Timing.h"
#include "framework/updates/UpdateBehaviour.h"
#include "platform/math/Curve.h"

namespace Corvantis::Environment {
class EnvironmentMusic;
}

namespace Corvantis::Music {

/// Sways the mood of the level's music, which runs from -1, polluted, to 1, happy: when it is enabled or disabled, or
/// again and again for a while, and the less the farther it is from the camera's focus.
class MusicModifier : public Updates::UpdateBehaviour {
public:
    enum class MoodOperation { Set, Add };
    using Timeline = Timing::Timeline;

    bool ApplyOnEnable = true;
    bool ApplyOnUpdate = false;  ///< On sliced updates.
    Timeline UpdateTimeline = Timeline::Game;
    float UpdateWarmupTime = 2;  ///< Seconds after enabling before the first of them.
    float UpdateDuration = 0;    ///< Seconds after enabling at which they stop. 0 or less: never.
    float UpdateInterval = 0;    ///< The least seconds between them.
    bool ApplyOnDisable = false;
    MoodOperation DisableOperation = MoodOperation::Set;
    float DisableValue = 0;
    MoodOperation Operation = MoodOperation::Set;
    float Value = 0;
    bool UseRangeFalloff = false;
    float MaxRange = 15;  ///< The distance from the focus that is 1 on the curve.
    Curve RangeFalloff;   ///< Scales the value. At 0 or below the change is dropped.

    static void Describe(TypeBuilder<MusicModifier>& type);

    void Apply() { Apply(Operation, Value); }
    void Apply(MoodOperation operation, float value);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSliced() override;

    float Now() const { return Timing::TimeUtil::Current(UpdateTimeline); }

    Ref<Environment::EnvironmentMusic> _music;
    float _startUpdateTime = 0, _endUpdateTime = 0, _nextUpdateTime = 0;
};

}
