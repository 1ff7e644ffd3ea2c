#pragma once

#include "platform/particles/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace Corvantis {

/// Position and velocity are in its system's simulation space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float RemainingLifetime = 0;
    float StartLifetime = 1;
    float StartSize = 1;  ///< Units across, before `SizeOverLife`.
    Color32 StartColor;
    float Rotation = 0;            ///< Degrees.
    float RotationSpeed = 0;       ///< Degrees a second.
    Vector3 Axis = Direction::Up;  ///< What a tumbling mesh turns about.
};

/// What is set here holds over the system's own start values. Positions are in its simulation space.
struct EmitParams {
    std::optional<Vector3> Position;
    std::optional<Vector3> Velocity;
    std::optional<float> StartSize;
};

/// Particles in `Local` space move with their system's object.
enum class ParticleSpace { World, Local };

enum class ParticleLook {
    Billboard,     ///< A square that faces the camera.
    Stretched,     ///< The same, drawn out along its velocity.
    Flat,          ///< A square that lies level.
    Mesh,          ///< The mesh, upright, turning about the vertical.
    TumblingMesh,  ///< The mesh, turning about an axis of its own.
};

/// Emits, moves and draws particles, in game time. Systems that share a material and a mesh are drawn in one call,
/// unless the material is sorted by distance. Without a material it takes "Materials/Particles/Soft".
class ParticleSystem : public Renderer {
public:
    float Duration = 1;  ///< Seconds of one run of emission.
    bool Looping = true;
    bool PlayOnEnable = true;
    bool Prewarm = false;  ///< A looping system starts as if it had been playing for a lifetime.
    float StartDelay = 0;
    int32_t MaxParticles = 200;
    ParticleSpace Space = ParticleSpace::World;
    ParticleEmission Emission;
    ParticleShape Shape;

    RandomFloat StartLifetime{1};
    RandomFloat StartSpeed;
    RandomFloat StartSize{1};
    RandomFloat StartRotation;
    RandomFloat RotationSpeed;
    Color StartColor = Color::White;
    std::optional<Color> OtherStartColor;  ///< If set, each particle gets a colour between the two.

    Vector3 Acceleration;     ///< In world space; [0, -9.81, 0] is a free fall.
    float Drag = 0;           ///< The share of its speed that a particle loses in a second.
    float WindInfluence = 0;  ///< Acceleration for each unit of the wind's strength.
    ParticleCollision Collision;

    Curve SizeOverLife = Curve::Constant(1);  ///< A factor, from birth at 0 to death at 1.
    Gradient ColorOverLife;                   ///< Likewise.
    ParticleLook Look = ParticleLook::Billboard;
    float Stretch = 0.05f;  ///< A stretched particle is longer by the way that it covers in this many seconds.
    Ref<Corvantis::Mesh> Mesh;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emission from its beginning.
    void Play();
    /// Live particles carry on.
    void Stop() { _isPlaying = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isPlaying; }

    /// Whether or not it is playing, but never beyond `MaxParticles`.
    void Emit(int32_t count, const EmitParams& overrides = {});

    int32_t ParticleCount() const { return static_cast<int32_t>(_particles.size()); }
    /// Oldest first. The span lasts until particles are added or removed.
    std::span<const Particle> Particles() const { return _particles; }
    /// Replaces the live particles. Those with no lifetime left are gone at once.
    void SetParticles(std::span<const Particle> particles);

private:
    class Runner;

    /// What acts on the particles during a step, in the simulation space.
    struct Forces {
        Vector3 Acceleration;
        std::optional<Plane> Floor;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds LocalBounds() const override { return _bounds; }
    Matrix4 BoundsSpace() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    void Advance(float dt, Vector3 wind);
    void Step(float dt, const Forces& forces);
    Forces ForcesIn(Vector3 wind) const;
    void Move(Particle& particle, float dt, const Forces& forces) const;
    void EmitByItself(float dt, const Forces& forces);
    void EmitBursts(float from, float to);
    Particle NewParticle() const;
    void MakeRoom(int32_t count);
    void RemoveDead();
    void MeasureBounds();

    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _needsWarming = false;
    float _time = 0;  ///< Into the present run; negative during the delay.
    float _owed = 0;  ///< The part of a particle that the rates have built up.
    std::optional<Vector3> _lastPosition;
    Bounds _bounds;
};

/// The scene's wind, which blows along its object's z. It pushes particles and sways plants.
class WindZone : public Component {
public:
    float Strength = 1;

    static void Describe(TypeBuilder<WindZone>& type);

    Vector3 Wind() const { return IsActiveAndEnabled() ? Host().Forward() * Strength : Vector3(); }

private:
    void LateUpdate() override;
    void OnDisable() override;
};

void RegisterParticleTypes();

}
