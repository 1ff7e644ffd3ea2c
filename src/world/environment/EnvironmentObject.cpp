/*
 * Samples the pollution at the object's place and hands it to the behaviours below, at one of two
 * rates. UpdateState serves both the slow and the fast path and decides at its end which of them
 * comes next. A change beyond the threshold buys some seconds of updates every frame, and further
 * changes extend them.
 */
#include "world/environment/EnvironmentObject.h"

#include "platform/core/Random.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {

void EnvironmentObject::Describe(TypeBuilder<EnvironmentObject>& type) {
    type.Field("UpdateInterval", &EnvironmentObject::UpdateInterval)
        .Field("PollutionPerFrameThreshold", &EnvironmentObject::PollutionPerFrameThreshold)
        .Field("PollutionPerFrameCooldown", &EnvironmentObject::PollutionPerFrameCooldown)
        .Property("Pollution", [](const EnvironmentObject& object) { return object._state.Pollution; })
        .Property("UpdatesPerFrame", &EnvironmentObject::CanUpdatePerFrame);
}

void EnvironmentObject::Start() {
    UpdateBehaviour::Start();
    _environment = EnvironmentManager::Instance();
    // Gathered once, with the inactive ones, so that a behaviour switched on later is already
    // being told.
    _behaviours = Host().GetComponentsInChildren<EnvironmentBehaviour>(Search::IncludeInactive);
    InitState();
}

void EnvironmentObject::OnEnable() {
    UpdateBehaviour::OnEnable();
    // A pooled copy comes back somewhere else.
    if (Started()) InitState();
    // A random share of the interval keeps objects that are enabled together from all sampling in
    // the same frame.
    _nextUpdateTime = Time::Now() + Random::Value() * UpdateInterval;
}

void EnvironmentObject::InitState() {
    UpdateLocalEnvironmentState();
    // The new place becomes the reference, so that having been moved there does not count as a
    // change.
    _pollutionPerFrame = _state.Pollution;
    for (const Ref<EnvironmentBehaviour> behaviour : _behaviours) {
        if (behaviour) behaviour->InitEnvironment(_state);
    }
}

void EnvironmentObject::UpdateSliced() {
    const float now = Time::Now();
    if (now < _nextUpdateTime) return;
    // The timer also runs on during fast updates, where the slow look would only repeat the work.
    _nextUpdateTime = now + UpdateInterval;
    if (!CanUpdatePerFrame()) UpdateState(false);
}

void EnvironmentObject::UpdateState(bool perFrame) {
    UpdateLocalEnvironmentState();
    for (const Ref<EnvironmentBehaviour> behaviour : _behaviours) {
        if (!behaviour) continue;
        perFrame ? behaviour->UpdateEnvironmentPerFrame(_state) : behaviour->UpdateEnvironmentSliced(_state);
    }

    // The reference moves only on the fast path, so a change that the slow path sees is still a change to the first
    // fast update, which then starts the cooldown afresh.
    const float now = Time::Now();
    // Measured from the reference and not from the last look, so slow drift adds up: from 0.40
    // with a threshold of 0.05, looks at 0.42 and 0.44 pass unnoticed and 0.46 counts.
    if (std::abs(_state.Pollution - _pollutionPerFrame) > PollutionPerFrameThreshold) {
        _updatePerFrameExpiry = now + PollutionPerFrameCooldown;
        if (perFrame) _pollutionPerFrame = _state.Pollution;
    }
    // Once the expiry is reached the object falls back to the slow path. A cooldown of 0 never
    // leaves it.
    SetCanUpdatePerFrame(now < _updatePerFrameExpiry);
}

void EnvironmentObject::UpdateLocalEnvironmentState() {
    // Without a manager the last state stands.
    if (_environment) _state = _environment->GetStateAt(Host());
}

}
