/*
 * Derives the wind's direction and strength from a time value, as a base plus layered noise, and
 * applies them to the object and its wind zone. UpdateWind runs once in Start and then on every
 * update; it has to compute both numbers before it builds the rotation and the vector from them.
 */
#include "world/wind/WindManager.h"

#include "platform/math/Noise.h"

namespace Corvantis::Wind {
namespace {

float Gusts(float amplitude, int32_t octaves, float phase) {
    float sum = 0;
    // With amplitude 5 and two octaves the layers weigh 5 and 2.5, so they add at most about 7.5.
    // Zero octaves leave the base value alone.
    for (int32_t octave = 0; octave < octaves; ++octave, amplitude /= 2, phase *= 2)
        sum += amplitude * PerlinNoise(phase, 0);
    return sum;
}

}

void WindManager::Describe(TypeBuilder<WindManager>& type) {
    type.Field("DirectionBase", &WindManager::DirectionBase)
        .Field("DirectionNoiseAmplitude", &WindManager::DirectionNoiseAmplitude)
        .Field("DirectionNoiseOctaves", &WindManager::DirectionNoiseOctaves)
        .Field("DirectionNoiseTimeScale", &WindManager::DirectionNoiseTimeScale)
        .Field("StrengthBase", &WindManager::StrengthBase)
        .Field("StrengthNoiseAmplitude", &WindManager::StrengthNoiseAmplitude)
        .Field("StrengthNoiseOctaves", &WindManager::StrengthNoiseOctaves)
        .Field("StrengthNoiseTimeScale", &WindManager::StrengthNoiseTimeScale)
        .Field("WindShaders", &WindManager::WindShaders)
        .Property("Direction", &WindManager::Direction)
        .Property("Strength", &WindManager::Strength);
}

void WindManager::Start() {
    _windZone = GetComponent<WindZone>();
    UpdateWind(Time::Now());
}

void WindManager::UpdateWind(float time) {
    UpdateWindDirection(time);
    UpdateWindStrength(time);
    Host().SetRotation(AngleAxis(_direction, Corvantis::Direction::Up));
    // The forward axis is read after the rotation is set, or the vector would lag one update
    // behind the direction.
    _vector = Host().Forward() * _strength;
    if (_windZone) _windZone->Strength = _strength;
}

void WindManager::UpdateWindDirection(float time) {
    _direction = DirectionBase + Gusts(DirectionNoiseAmplitude, DirectionNoiseOctaves, DirectionNoiseTimeScale * time);
}

void WindManager::UpdateWindStrength(float time) {
    _strength = StrengthBase + Gusts(StrengthNoiseAmplitude, StrengthNoiseOctaves, StrengthNoiseTimeScale * time);
}

}
