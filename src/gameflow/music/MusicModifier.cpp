/*
 * Changes the mood of the environment's music when the component is enabled, repeatedly while it
 * stays enabled, and when it is disabled, each as its flags ask. All three ways end in Apply,
 * which can weaken the value by the camera's distance before it sets the mood or adds to it. The
 * music is fetched on enabling, and without it Apply does nothing.
 */
#include "gameflow/music/MusicModifier.h"

#include "characters/cameras/CameraController.h"
#include "world/environment/EnvironmentMusic.h"

namespace Corvantis::Music {

void MusicModifier::Describe(TypeBuilder<MusicModifier>& type) {
    type.Field("ApplyOnEnable", &MusicModifier::ApplyOnEnable)
        .Field("ApplyOnUpdate", &MusicModifier::ApplyOnUpdate)
        .Field("UpdateTimeline", &MusicModifier::UpdateTimeline)
        .Field("UpdateWarmupTime", &MusicModifier::UpdateWarmupTime)
        .Field("UpdateDuration", &MusicModifier::UpdateDuration)
        .Field("UpdateInterval", &MusicModifier::UpdateInterval)
        .Field("ApplyOnDisable", &MusicModifier::ApplyOnDisable)
        .Field("DisableOperation", &MusicModifier::DisableOperation)
        .Field("DisableValue", &MusicModifier::DisableValue)
        .Field("Operation", &MusicModifier::Operation)
        .Field("Value", &MusicModifier::Value)
        .Field("UseRangeFalloff", &MusicModifier::UseRangeFalloff)
        .Field("MaxRange", &MusicModifier::MaxRange)
        .Field("RangeFalloff", &MusicModifier::RangeFalloff)
        .Operation("Apply", [](MusicModifier& self) { self.Apply(); });
}

void MusicModifier::OnEnable() {
    UpdateBehaviour::OnEnable();
    _music = Environment::EnvironmentMusic::Instance();
    // Before Start has run, this is left to Start. On a later enabling it also resumes updates
    // that an elapsed UpdateDuration had switched off.
    if (Started()) SetCanUpdateSliced(_music && ApplyOnUpdate);
    if (ApplyOnEnable) Apply();
    _startUpdateTime = Now();
    _endUpdateTime = Now() + UpdateDuration;
}

void MusicModifier::Start() {
    UpdateBehaviour::Start();
    SetCanUpdateSliced(_music && ApplyOnUpdate);
}

void MusicModifier::UpdateSliced() {
    UpdateBehaviour::UpdateSliced();
    if (!ApplyOnUpdate) return;
    const float now = Now();
    if (now < _nextUpdateTime) return;
    // The next time is set before the warm-up test, so waiting uses up intervals too: with a
    // warm-up of 1 and an interval of 0.4, the first change comes at about 1.2.
    _nextUpdateTime = now + UpdateInterval;
    if (now < _startUpdateTime + UpdateWarmupTime) return;
    // The duration counts from enabling and includes the warm-up: 5 with a warm-up of 2 leaves
    // about 3 for changes. Zero or less means no end.
    if (UpdateDuration > 0 && now > _endUpdateTime) return SetCanUpdateSliced(false);
    Apply();
}

void MusicModifier::OnDisable() {
    UpdateBehaviour::OnDisable();
    // Range falloff applies to this change as well.
    if (ApplyOnDisable) Apply(DisableOperation, DisableValue);
}

void MusicModifier::Apply(MoodOperation operation, float value) {
    if (!_music) return;
    const Ref<Cameras::CameraController> camera = UseRangeFalloff ? Cameras::CameraController::Instance() : nullptr;
    if (camera) {
        // At distance 5 with MaxRange 20 the curve is read at 0.25; a factor of 0.5 there turns a
        // value of 0.8 into 0.4. Without a camera the full value is used.
        const float factor = RangeFalloff.Evaluate(camera->DistanceFromFocus(Host()) / MaxRange);
        // Out of range the mood is left alone; going on would make Set force it to zero or below.
        if (factor <= 0) return;
        value *= factor;
    }
    if (operation == MoodOperation::Set) {
        _music->SetMood(value);
    } else {
        _music->AddToMood(value);
    }
}

}
