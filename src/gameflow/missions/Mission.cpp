/*
 * Builds a round's objectives from data rows and combines their results. AddObjectiveData either
 * merges a row into the objective with the same id or copies a template, fills it and subscribes
 * to its events. From then on those events drive the mission: progress is relayed to its own
 * listeners, and each completion leads to a check of the mandatory objectives. A new objective
 * only sets a flag, which Update turns into a single OnObjectivesChanged for all that were added
 * since the last one.
 */
#include "gameflow/missions/Mission.h"

#include "framework/pools/ObjectUtil.h"
#include "gameflow/gameplay/GameplayManager.h"

namespace Corvantis::Missions {

using Data::ObjectiveData;

void ObjectiveConfig::Describe(TypeBuilder<ObjectiveConfig>& type) {
    type.Field("Data", &ObjectiveConfig::Data);
}

void ObjectivePrefabMapping::Describe(TypeBuilder<ObjectivePrefabMapping>& type) {
    type.Field("Type", &ObjectivePrefabMapping::Type).Field("Prefab", &ObjectivePrefabMapping::Prefab);
}

void Mission::Describe(TypeBuilder<Mission>& type) {
    type.Field("ObjectiveTypes", &Mission::ObjectiveTypes)
        .Field("ScoringConfig", &Mission::ScoringConfig)
        .Property("Complete", &Mission::Complete)
        .Property("ProgressFraction", &Mission::ProgressFraction);
}

Ref<Gameplay::GameplayRound> Mission::Round() {
    return Gameplay::GameplayManager::CurrentRound();
}

Ref<Game::Level> Mission::Level() {
    return Round() ? Round()->Level() : nullptr;
}

void Mission::Start() {
    const Ref<Game::Level> level = Level();
    if (!level) return;
    // Rows whose ids scene objects have already added are merged, not duplicated.
    for (const ObjectiveData& row : level->Data->Objectives) AddObjectiveData(row);

    const float target = level->TargetScore(), multiplier = level->TargetScoreMultiplier();
    // A target of 101 with multiplier 1.25 gives 126.25, rounded to 126. A multiplier of 1, or of
    // zero or less, leaves the target as it is, unrounded.
    if (target > 0)
        AddScoringObjective(multiplier > 0 && multiplier != 1 ? std::nearbyint(target * multiplier) : target);
}

void Mission::Update() {
    // The listener test must come first, since the exchange clears the flag and the change would
    // be lost with nobody listening. Clearing before raising means that an objective added by a
    // handler is announced on a later update.
    if (OnObjectivesChanged.HasListeners() && std::exchange(_objectivesChanged, false))
        OnObjectivesChanged.Raise(*this);
}

float Mission::ProgressFraction() const {
    float progress = 0, weights = 0;
    for (const Ref<Objective> objective : _objectives) {
        progress += objective->Weight() * objective->ProgressFraction();
        weights += objective->Weight();
    }
    // Weights 1 and 3 with progress 1 and 0.5 give 2.5 / 4 = 0.625. Without objectives, or with
    // zero weights, the result is 0 instead of a division by zero.
    return weights > 0 ? progress / weights : 0;
}

void Mission::AddObjectiveData(const ObjectiveData& data) {
    // Merging returns before the flag is set, so it causes no OnObjectivesChanged.
    if (const Ref<Objective> existing = FindObjective(data.Id)) return existing->AddToData(data);

    _objectivesChanged = true;
    const Ref<Objective> objective = Objects::ObjectUtil::Instantiate(GetObjectivePrefab(data.Type), Host());
    if (!objective) return Log::Error("{0}: there is no template for the objective '{1}'", *this, data.Id);
    objective->Host().SetName(data.Id);
    // The id comes from Data, so FindObjective can match the objective only once this is set.
    objective->Data = data;
    objective->OnComplete.Add(this, &Mission::CheckCompletion);
    objective->OnProgress.Add(this, &Mission::RelayProgress);
    _objectives.push_back(objective);
}

void Mission::AddScoringObjective(float target) {
    // Works on a copy, so the shared asset keeps its own value. A second call finds the same id
    // and adds to the target.
    ObjectiveData row = ScoringConfig->Data;
    row.Value = target;
    AddObjectiveData(row);
}

void Mission::AddObjectiveLocation(const ObjectiveData& data, Ref<SceneObject> location) {
    if (const Ref<Objective> objective = FindObjective(data.Id)) objective->AddLocation(location);
    if (std::ranges::count(_locations, location) == 0) _locations.push_back(location);
}

void Mission::RemoveObjectiveLocation(const ObjectiveData& data, Ref<SceneObject> location) {
    if (const Ref<Objective> objective = FindObjective(data.Id)) objective->RemoveLocation(location);
    std::erase(_locations, location);
}

Ref<Objective> Mission::GetObjectivePrefab(Data::ObjectiveType type) const {
    // The first mapping of a type wins; for a type without one the result is null.
    const auto found = std::ranges::find(ObjectiveTypes, type, &ObjectivePrefabMapping::Type);
    return found == ObjectiveTypes.end() ? nullptr : found->Prefab;
}

Ref<Objective> Mission::FindObjective(std::string_view id) const {
    const auto found = std::ranges::find_if(_objectives, [&](Ref<Objective> each) { return each->Id() == id; });
    return found == _objectives.end() ? nullptr : *found;
}

// Runs only when an objective completes, so an empty mission does not complete through here. With
// no mandatory objective, the first completion of any other is enough.
void Mission::CheckCompletion() {
    const auto isOpen = [](Ref<Objective> objective) { return objective->IsMandatory() && !objective->Complete(); };
    if (std::ranges::none_of(_objectives, isOpen)) SetComplete();
}

void Mission::SetComplete() {
    // The flag is already set when handlers run, and later calls raise nothing.
    if (!std::exchange(_complete, true)) OnComplete.Raise(*this);
}

}
