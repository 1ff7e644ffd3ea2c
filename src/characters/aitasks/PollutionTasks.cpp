/*
 * Two tasks judge places by their pollution: one checks a given spot, the other searches the
 * ground around the host for a spot that fits. The search draws random places in Select and puts
 * each through IsValid. OnStart makes the first search, and OnUpdate puts the held place through
 * IsValid again, searching anew only once it no longer fits. _isSelected carries the outcome of
 * the last search from one update to the next.
 */
#include "characters/aitasks/PollutionTasks.h"

#include "characters/ai/AiPather.h"
#include "framework/debugging/DebugUtil.h"
#include "platform/core/Random.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/GroundUtil.h"

namespace Corvantis::Ai::Tasks::Environment {

using Corvantis::Environment::EnvironmentManager;
using Debugging::DebugUtil;

void CheckPollutionLevel::Describe(TypeBuilder<CheckPollutionLevel>& type) {
    type.Base<BehaviourTask>()
        .Field("MinPollutionLevel", &CheckPollutionLevel::MinPollutionLevel)
        .Field("MaxPollutionLevel", &CheckPollutionLevel::MaxPollutionLevel)
        .Field("Location", &CheckPollutionLevel::Location);
}

TaskStatus CheckPollutionLevel::OnUpdate() {
    const Ref<SceneObject> location = Location.Get();
    const float pollution = EnvironmentManager::StateAt(location ? location->Position() : Host().Position()).Pollution;
    const bool within = pollution >= MinPollutionLevel.Get() && pollution <= MaxPollutionLevel.Get();
    return within ? TaskStatus::Success : TaskStatus::Failure;
}

void SelectPollutionLevel::Describe(TypeBuilder<SelectPollutionLevel>& type) {
    type.Base<BehaviourTask>()
        .Field("MinPollutionLevel", &SelectPollutionLevel::MinPollutionLevel)
        .Field("MaxPollutionLevel", &SelectPollutionLevel::MaxPollutionLevel)
        .Field("MinDistance", &SelectPollutionLevel::MinDistance)
        .Field("MaxDistance", &SelectPollutionLevel::MaxDistance)
        .Field("MaxElevationDifference", &SelectPollutionLevel::MaxElevationDifference)
        .Field("UseElevationLimits", &SelectPollutionLevel::UseElevationLimits)
        .Field("MinElevation", &SelectPollutionLevel::MinElevation)
        .Field("MaxElevation", &SelectPollutionLevel::MaxElevation)
        .Field("CheckForReachability", &SelectPollutionLevel::CheckForReachability)
        .Field("CheckForObstructions", &SelectPollutionLevel::CheckForObstructions)
        .Field("ObstructionMask", &SelectPollutionLevel::ObstructionMask)
        .Field("ObstructionOffset", &SelectPollutionLevel::ObstructionOffset)
        .Field("Attempts", &SelectPollutionLevel::Attempts)
        .Field("SelectClosest", &SelectPollutionLevel::SelectClosest)
        .Field("Selected", &SelectPollutionLevel::Selected)
        .Field("SelectedDistance", &SelectPollutionLevel::SelectedDistance)
        .Field("ShowDebugInfo", &SelectPollutionLevel::ShowDebugInfo)
        .Field("ShowDebugDuration", &SelectPollutionLevel::ShowDebugDuration);
}

void SelectPollutionLevel::OnAwake() {
    // The pather is looked up once here, so IsValid must allow for a host that has none.
    _pather = Host().GetComponent<AiPather>();
}

void SelectPollutionLevel::OnStart() {
    _isSelected = Select();
}

TaskStatus SelectPollutionLevel::OnUpdate() {
    // The order matters: Selected is tested only while _isSelected holds, because after a failed
    // search it still carries an older place or its initial value. Both the host and the pollution
    // can change between updates, so a place that was fit when picked may have to be given up.
    if (!_isSelected || !IsValid(Selected.Get())) _isSelected = Select();
    if (ShowDebugInfo.Get() && _isSelected)
        DebugUtil::DrawArrowLine(Host().Position(), Selected.Get(), Color::Magenta, ShowDebugDuration.Get());
    return _isSelected ? TaskStatus::Success : TaskStatus::Failure;
}

bool SelectPollutionLevel::Select() {
    std::optional<Vector3> chosen;
    float chosenDistance = 0;
    for (int32_t attempt = 0; attempt < Attempts.Get(); ++attempt) {
        const Vector2 point = Random::InsideUnitCircle();
        // One draw gives both the heading and the distance. A point 0.5 from the centre, with
        // distances from 2 to 10, lands 2 + 0.5 * 8 = 6 away.
        const float distance = MinDistance.Get() + Length(point) * (MaxDistance.Get() - MinDistance.Get());
        const Vector3 direction = Normalized(Vector3(point.x, 0, point.y));
        const Vector3 place =
            Ground::GroundUtil::GetPointOnGround(Host().Position() + direction * distance, {}, TriggerMode::Include);
        const bool valid = IsValid(place);
        if (ShowDebugInfo.Get())
            DebugUtil::DrawPoint(place, valid ? Color::Green : Color::Red, 0.5f, ShowDebugDuration.Get());
        // Only a strictly nearer place replaces the chosen one, so of two equally far the earlier
        // stays. Without SelectClosest the loop ends at the first fit place and the comparison
        // never decides.
        if (!valid || (chosen && distance >= chosenDistance)) continue;
        chosen = place;
        chosenDistance = distance;
        if (!SelectClosest.Get()) break;
    }
    // Selected and SelectedDistance are left as they were when no place fits, which is also the
    // outcome when Attempts is 0 or less.
    if (!chosen) return false;
    Selected = *chosen;
    SelectedDistance = chosenDistance;
    return true;
}

bool SelectPollutionLevel::IsValid(Vector3 place) const {
    const Corvantis::Environment::EnvironmentState state = EnvironmentManager::StateAt(place);
    if (state.Pollution < MinPollutionLevel.Get() || state.Pollution > MaxPollutionLevel.Get()) return false;
    const Vector3 from = Host().Position();
    const float maxRise = MaxElevationDifference.Get();
    // The difference counts upwards and downwards alike. With the default of 1, a host at height 3
    // accepts heights from 2 to 4.
    if (maxRise > 0 && std::abs(place.y - from.y) > maxRise) return false;
    // These limits apply to the elevation the environment reports for the place, not to place.y.
    if (UseElevationLimits.Get() && (state.Elevation < MinElevation.Get() || state.Elevation > MaxElevation.Get()))
        return false;
    if (CheckForReachability.Get() && _pather && !_pather->CanReach(place)) return false;
    if (CheckForObstructions.Get()) {
        const Vector3 origin = from + ObstructionOffset.Get();
        if (Physics::Raycast(origin, Normalized(place - origin), MaxDistance.Get(), ObstructionMask.Get()))
            return false;
    }
    return true;
}

}
