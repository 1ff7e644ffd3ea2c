/*
 * Tracks how far a goal has come and puts it into words. A ProgressObjective takes the reports of
 * the ProgressManager that carry its id and passes them to SetCurrent, which clamps the value,
 * completes the objective at its target and then announces the progress. A plain Objective knows
 * only done or not done. The texts are formatted anew on each call, so they follow the current
 * language and a raised target.
 */
#include "gameflow/missions/Objective.h"

#include "gameflow/localization/Localizations.h"
#include "ui/objectives/UiObjective.h"
#include "ui/objectives/UiObjectiveArrow.h"
#include "ui/objectives/UiObjectiveIcon.h"
#include "ui/objectives/UiObjectiveLocator.h"

namespace Corvantis::Missions {

namespace Localizations = Localization::Localizations;
using Data::ObjectiveDisplay;
using Progress::ProgressAction;

void Objective::Describe(TypeBuilder<Objective>& type) {
    type.Field("ObjectiveUiPrefab", &Objective::ObjectiveUiPrefab)
        .Field("ObjectiveIconPrefab", &Objective::ObjectiveIconPrefab)
        .Field("ObjectiveLocatorPrefab", &Objective::ObjectiveLocatorPrefab)
        .Field("ObjectiveArrowPrefab", &Objective::ObjectiveArrowPrefab)
        .Property("Complete", &Objective::Complete)
        .Property("Target", &Objective::Target)
        .Property("ProgressFraction", &Objective::ProgressFraction);
}

void Objective::AddLocation(Ref<SceneObject> location) {
    if (std::ranges::count(_locations, location) == 0) _locations.push_back(location);
}

std::string Objective::Name() const {
    return Localizations::Format(Data.NameFormat(), {Target()});
}

void Objective::SetComplete() {
    // The old value is tested while the new one is stored, so OnComplete is raised once however
    // often this is called.
    if (!std::exchange(_complete, true)) OnComplete.Raise(*this);
}

void ProgressObjective::Describe(TypeBuilder<ProgressObjective>& type) {
    type.Base<Objective>().Property("Current", &ProgressObjective::Current);
}

void ProgressObjective::Start() {
    Progress::ProgressManager::Instance()->OnProgress.Add(this, &ProgressObjective::HandleProgress);
}

void ProgressObjective::HandleProgress(ProgressAction action, std::string_view id, float value) {
    // With 5 reached, a report of 3 leaves 5 under Maximize, while any other action adds it and
    // gives 8.
    if (id == Id()) SetCurrent(action == ProgressAction::Maximize ? std::max(_current, value) : _current + value);
}

void ProgressObjective::SetCurrent(float value) {
    // With a target of 10, going from 8 by 5 more ends at 10.
    value = Clamp(value, 0, Target());
    // The exchange returns the old value. Further reports after the target is reached clamp to the
    // same number and stop here, without an event.
    if (std::exchange(_current, value) == value) return;
    // Done before the progress is announced, so OnProgress handlers already see Complete().
    if (_current >= Target()) SetComplete();
    DispatchProgress();
}

std::string ProgressObjective::Name() const {
    // Only an objective that is under way shows its count; before and after, the name mentions the
    // target alone.
    if (Complete() || !Started()) return Objective::Name();
    return Localizations::Format(Data.ProgressFormat(), {_current, Target()});
}

std::string ProgressObjective::CounterText() const {
    switch (Data.Display) {
        case ObjectiveDisplay::Percentage:
            return Localizations::FormatFallback(Data.CounterFormat(), "{0:F2}%", {ProgressFraction() * 100});
        case ObjectiveDisplay::Multiple:
            // At 3 of 8 the values are 3, 8 and 5. The fallback leaves the third out, but a term
            // may use {2} for what remains.
            return Localizations::FormatFallback(Data.CounterFormat(), "{0}/{1}", {_current, Target(), Remaining()});
        default: return {};
    }
}

}
