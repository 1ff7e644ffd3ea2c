/*
 * Turns a mission objective into concrete errands and tells when each one is finished. Marked
 * locations come first, and the whole scene is searched only when none of them has work left. Each
 * errand also gives the route planner a goal, so its kind decides both how near the creature must
 * come and what counts as done.
 */
#include "drive/bot/Errands.h"

#include "gameflow/missions/Objective.h"
#include "interaction/damage/Damageable.h"
#include "interaction/pickups/PickupActions.h"
#include "interaction/scoring/ScoreParticles.h"
#include "platform/physics/Collider.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Drive {

using Damage::Damageable;
using Environment::EnvironmentManager;

namespace {

bool IsPolluted(Vector3 position) {
    return EnvironmentManager::StateAt(position).PollutionEarth > 0.45f;
}

// A Damageable above or below the location wins over its colliders, and the errand then points at
// that component's host rather than at the location. With neither, the spot can only be cleaned.
Errand ErrandAt(SceneObject& location) {
    Ref<Damageable> target = location.GetComponentInParent<Damageable>();
    if (!target) target = location.GetComponentInChildren<Damageable>();
    if (target) return {Errand::Kind::Break, target->Host(), target};
    const bool isTouched = location.GetComponentInChildren<Collider>() || location.GetComponentInParent<Collider>();
    return {isTouched ? Errand::Kind::Visit : Errand::Kind::Clean, location};
}

/// Whether breaking it scores, itself or by the orbs that its wreck gives off, as a crate's does.
bool ScoresWhenBroken(const Damageable& target) {
    const Ref<Damage::DestructionEffect> wreck = target.DestructionEffectPrefab;
    return target.ScoreOnDestruction > 0 ||
           (wreck && wreck->Host().GetComponentInChildren<Scoring::EmitScoreParticle>(Search::IncludeInactive));
}

void AddScoring(std::vector<Errand>& errands) {
    for (const Ref<Damageable> target : FindComponents<Damageable>()) {
        if (ScoresWhenBroken(*target)) errands.push_back({Errand::Kind::Break, target->Host(), target});
    }
    for (const auto pickup : FindComponents<Pickups::AddScoreAction>()) {
        errands.push_back({Errand::Kind::Visit, pickup->Host()});
    }
}

void AddPollutedGround(std::vector<Errand>& errands) {
    // Samples 4 apart leave no gap between them: the middle of a square of four is about 2.83 from
    // its corners, within the reach of 3 that Goal gives to Clean.
    constexpr float spacing = 4;
    const Vector3 half = EnvironmentManager::Size() / 2.0f;
    for (float x = -half.x; x < half.x; x += spacing) {
        for (float z = -half.z; z < half.z; z += spacing) {
            // The height matters, since the planner compares it with the ground that it surveys
            // before it accepts a goal.
            const Vector3 place(x, EnvironmentManager::GetElevationAt({x, 0, z}), z);
            if (IsPolluted(place)) errands.push_back({.What = Errand::Kind::Clean, .Place = place});
        }
    }
}

}

RouteGoal Errand::Goal() const {
    return {Position(), What == Kind::Visit ? 0.9f : What == Kind::Break ? 4 : 3};
}

bool Errand::IsDone() const {
    if (What == Kind::Clean) return !IsPolluted(Position());
    // Arriving does not finish a Visit. It lasts until the object vanishes or turns inactive, as a
    // collected pickup may.
    return !Object || !Object->IsActive() || (What == Kind::Break && (!Target || Target->IsDestroyed()));
}

void AddErrands(const Missions::Objective& objective, std::vector<Errand>& errands) {
    const size_t before = errands.size();
    for (const Ref<SceneObject> location : objective.Locations()) {
        if (location && !ErrandAt(*location).IsDone()) errands.push_back(ErrandAt(*location));
    }
    // Compared with the earlier size because the caller's list may already hold errands from other
    // objectives.
    if (errands.size() > before) return;
    if (objective.Id() == "Score") AddScoring(errands);
    if (EnvironmentManager::HasInstance()) AddPollutedGround(errands);
}

}
