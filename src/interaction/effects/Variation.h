#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class AudioSource;
class Rigidbody;
class Sprite;
}

/// These make copies of one template differ. Unless one says otherwise, it draws anew each time that it is enabled.
namespace Corvantis::Effects {

class RandomPitch : public Component {
public:
    float MinPitch = 0.95f;
    float MaxPitch = 1;
    Ref<AudioSource> Audio;  ///< Unset: the one on this object.

    static void Describe(TypeBuilder<RandomPitch>& type);

private:
    void OnEnable() override;
};

class RandomVolume : public Component {
public:
    float MinVolume = 0.95f;
    float MaxVolume = 1;
    Ref<AudioSource> Audio;  ///< Unset: the one on this object.

    static void Describe(TypeBuilder<RandomVolume>& type);

private:
    void OnEnable() override;
};

class RandomRotation : public Component {
public:
    Vector3 Axis = Direction::Back;
    Vector2 Range{0, 360};  ///< Degrees.

    static void Describe(TypeBuilder<RandomRotation>& type);

private:
    void OnEnable() override;
};

/// For the SpriteRenderer on its object.
class RandomSprite : public Component {
public:
    std::vector<Ref<Sprite>> Sprites;

    static void Describe(TypeBuilder<RandomSprite>& type);

private:
    void OnEnable() override;
};

/// Draws only once, when it wakes.
class RandomVelocity : public Component {
public:
    Ref<Rigidbody> Body;  ///< Unset: the one on this object.
    Vector2 SpeedRange{1, 1};
    Vector3 AxisScale{1};

    static void Describe(TypeBuilder<RandomVelocity>& type);

private:
    void Awake() override;
};

/// Rocks its object to and fro, each copy at a phase of its own.
class Wavy : public Component {
public:
    Vector3 RangeOfMotion{0, 0, 20};  ///< Degrees to either side.
    Vector3 FrequencyOfMotion{1};     ///< Radians of phase a second.
    Vector3 TimeOffsetOfMotion;       ///< Seconds.
    float Randomness = 1;             ///< 0 keeps all copies in step.

    static void Describe(TypeBuilder<Wavy>& type);

private:
    void Start() override;
    void Update() override;

    Quaternion _initialRotation;
    float _timeOffset = 0;
};

}
