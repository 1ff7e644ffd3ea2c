#pragma once

#include "platform/behaviour/BehaviourTask.h"

namespace Corvantis::Ai {
class AiPather;
}

namespace Corvantis::Ai::Tasks::Environment {

/// Whether the pollution at Location, or where the machine stands without one, lies between the two levels, both
/// included.
class CheckPollutionLevel : public ConditionalTask {
public:
    Shared<float> MinPollutionLevel = 0.5f;
    Shared<float> MaxPollutionLevel = 1;
    Shared<Ref<SceneObject>> Location;

    static void Describe(TypeBuilder<CheckPollutionLevel>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override { Location = nullptr; }
};

/// Picks a place on the ground around the machine whose pollution lies between the two levels, and holds it in
/// Selected for as long as it stays fit. Each pick draws Attempts places between MinDistance and MaxDistance away, and
/// keeps the nearest fit one with SelectClosest, else the first. Fails while it holds none.
class SelectPollutionLevel : public ConditionalTask {
public:
    Shared<float> MinPollutionLevel = 0.5f;
    Shared<float> MaxPollutionLevel = 1;
    Shared<float> MinDistance = 0;
    Shared<float> MaxDistance = 10;
    Shared<float> MaxElevationDifference = 1;  ///< Between the machine and the place; 0 or less: any.
    Shared<bool> UseElevationLimits = false;   ///< Of the terrain's own elevation there.
    Shared<float> MinElevation = 0;
    Shared<float> MaxElevation = 1;
    Shared<bool> CheckForReachability = true;  ///< Needs an AiPather; without one it is not tested.
    Shared<bool> CheckForObstructions = false;
    Shared<LayerMask> ObstructionMask;
    Shared<Vector3> ObstructionOffset = Vector3(0, 0.5f, 0);  ///< Above the machine, where the ray starts.
    Shared<int32_t> Attempts = 1;
    Shared<bool> SelectClosest = true;
    Shared<Vector3> Selected;
    Shared<float> SelectedDistance = 0;  ///< The distance that was drawn for it.
    Shared<bool> ShowDebugInfo = false;
    Shared<float> ShowDebugDuration = 0.5f;

    static void Describe(TypeBuilder<SelectPollutionLevel>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    bool Select();
    bool IsValid(Vector3 place) const;

    bool _isSelected = false;
    Ref<AiPather> _pather;
};

}
