#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Shader.h"

namespace Corvantis::Wind {

/// The scene's wind, a function of game time alone. It turns its object, and drives the wind zone on it. Each octave of
/// noise adds up to its amplitude, and the next is half as strong and twice as quick.
class WindManager : public Singleton::Singleton<WindManager> {
public:
    float DirectionBase = 0;  ///< Degrees about the vertical.
    float DirectionNoiseAmplitude = 5;
    int32_t DirectionNoiseOctaves = 2;
    float DirectionNoiseTimeScale = 1;
    float StrengthBase = 1;
    float StrengthNoiseAmplitude = 0.5f;
    int32_t StrengthNoiseOctaves = 2;
    float StrengthNoiseTimeScale = 1;
    std::vector<Ref<Shader>> WindShaders;  ///< For authoring tools.

    static void Describe(TypeBuilder<WindManager>& type);

    float Direction() const { return _direction; }
    float Strength() const { return _strength; }
    Vector3 Vector() const { return _vector; }

    void UpdateWind(float time);
    void UpdateWindDirection(float time);
    void UpdateWindStrength(float time);

private:
    void Start() override;
    void Update() override { UpdateWind(Time::Now()); }

    Ref<WindZone> _windZone;
    float _direction = 0;
    float _strength = 0;
    Vector3 _vector;
};

}
