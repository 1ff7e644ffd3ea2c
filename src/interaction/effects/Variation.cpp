/*
 * Small components that write a random value into a neighbour or their own transform. Most of the
 * work is a single draw in OnEnable or Awake; Wavy instead draws a time offset in Start and then
 * sets the rotation anew in each Update.
 */
#include "interaction/effects/Variation.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvantis::Effects {

void RandomPitch::Describe(TypeBuilder<RandomPitch>& type) {
    type.Field("MinPitch", &RandomPitch::MinPitch)
        .Field("MaxPitch", &RandomPitch::MaxPitch)
        .Field("Audio", &RandomPitch::Audio);
}

void RandomPitch::OnEnable() {
    // The source that is found stays in Audio, so later enablings skip the search. Without one,
    // nothing happens.
    if (!Audio) Audio = GetComponent<AudioSource>();
    if (Audio) Audio->Pitch = Random::Range(MinPitch, MaxPitch);
}

void RandomVolume::Describe(TypeBuilder<RandomVolume>& type) {
    type.Field("MinVolume", &RandomVolume::MinVolume)
        .Field("MaxVolume", &RandomVolume::MaxVolume)
        .Field("Audio", &RandomVolume::Audio);
}

void RandomVolume::OnEnable() {
    if (!Audio) Audio = GetComponent<AudioSource>();
    if (Audio) Audio->Volume = Random::Range(MinVolume, MaxVolume);
}

void RandomRotation::Describe(TypeBuilder<RandomRotation>& type) {
    type.Field("Axis", &RandomRotation::Axis).Field("Range", &RandomRotation::Range);
}

// Replaces the local rotation instead of adding to it, so repeated enabling does not build up.
void RandomRotation::OnEnable() {
    Host().SetLocalRotation(AngleAxis(Random::Range(Range), Axis));
}

void RandomSprite::Describe(TypeBuilder<RandomSprite>& type) {
    type.Field("Sprites", &RandomSprite::Sprites);
}

void RandomSprite::OnEnable() {
    if (Sprites.empty()) return;
    // The index relies on the integer Range leaving out its upper bound. A SpriteRenderer must be
    // present once there are sprites.
    GetComponent<SpriteRenderer>()->Sprite = Sprites[Random::Range(0, static_cast<int32_t>(Sprites.size()))];
}

void RandomVelocity::Describe(TypeBuilder<RandomVelocity>& type) {
    type.Field("Body", &RandomVelocity::Body)
        .Field("SpeedRange", &RandomVelocity::SpeedRange)
        .Field("AxisScale", &RandomVelocity::AxisScale);
}

void RandomVelocity::Awake() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Body) return;
    const Vector3 direction = Random::OnUnitSphere();
    // The scale comes after the speed, so an AxisScale of (1, 0, 1) flattens the motion and can
    // leave it slower than the speed drawn.
    Body->SetVelocity(direction * Random::Range(SpeedRange) * AxisScale);
}

void Wavy::Describe(TypeBuilder<Wavy>& type) {
    type.Field("RangeOfMotion", &Wavy::RangeOfMotion)
        .Field("FrequencyOfMotion", &Wavy::FrequencyOfMotion)
        .Field("TimeOffsetOfMotion", &Wavy::TimeOffsetOfMotion)
        .Field("Randomness", &Wavy::Randomness);
}

void Wavy::Start() {
    _initialRotation = Host().LocalRotation();
    // The offset is in seconds, before the frequency is applied: at a frequency of 1 it spans up
    // to a full cycle, at 0.5 half of one.
    _timeOffset = Random::Value() * Randomness * 2 * Pi;
    Update();
}

// Works from the initial rotation and the clock, so no error accumulates. A range of 20 swings to
// 20 degrees at a phase of Pi / 2.
void Wavy::Update() {
    const Vector3 phase = (Time::Now() + _timeOffset + TimeOffsetOfMotion) * FrequencyOfMotion;
    const Vector3 swing{std::sin(phase.x), std::sin(phase.y), std::sin(phase.z)};
    Host().SetLocalRotation(_initialRotation * FromEuler(RangeOfMotion * swing));
}

}
