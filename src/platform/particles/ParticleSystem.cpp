/*
 * Emits, moves, bounces and removes particles. The Runner's callback calls Advance on each active
 * system, which works out the forces in the particles' own space, warms the system up if Play
 * asked for it, takes a Step and measures the bounds. A Step moves the old particles and drops the
 * dead before it emits, so that new ones are moved only for their own share of the frame. The
 * clock _time, the debt _owed and _lastPosition carry emission from one frame to the next.
 * WindZone also hands its wind to shaders.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"

namespace Corvantis {
namespace {

// With a duration of zero the loop over runs in EmitByItself would not get ahead.
constexpr float ShortestDuration = 0.01f;
constexpr int32_t WarmingSteps = 30;
constexpr PropertyId WindId = "_Wind";

}

/// Advances all systems, once everything that they follow has moved.
class ParticleSystem::Runner {
public:
    Runner() {
        Engine::Attach(Stage::Particles, [] {
            // Looked up once a frame, so all systems feel the same wind, or none without a zone.
            const Ref<WindZone> zone = FindComponent<WindZone>();
            const Vector3 wind = zone ? zone->Wind() : Vector3();
            VisitActiveComponents(KindOf<ParticleSystem>, [wind](Component& system) {
                if (system.IsActiveAndEnabled()) static_cast<ParticleSystem&>(system).Advance(Time::Delta(), wind);
                return false;
            });
        });
    }
};

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("Duration", &ParticleSystem::Duration)
        .Field("Looping", &ParticleSystem::Looping)
        .Field("PlayOnEnable", &ParticleSystem::PlayOnEnable)
        .Field("Prewarm", &ParticleSystem::Prewarm)
        .Field("StartDelay", &ParticleSystem::StartDelay)
        .Field("MaxParticles", &ParticleSystem::MaxParticles)
        .Field("Space", &ParticleSystem::Space)
        .Field("Emission", &ParticleSystem::Emission)
        .Field("Shape", &ParticleSystem::Shape)
        .Field("StartLifetime", &ParticleSystem::StartLifetime)
        .Field("StartSpeed", &ParticleSystem::StartSpeed)
        .Field("StartSize", &ParticleSystem::StartSize)
        .Field("StartRotation", &ParticleSystem::StartRotation)
        .Field("RotationSpeed", &ParticleSystem::RotationSpeed)
        .Field("StartColor", &ParticleSystem::StartColor)
        .Field("OtherStartColor", &ParticleSystem::OtherStartColor)
        .Field("Acceleration", &ParticleSystem::Acceleration)
        .Field("Drag", &ParticleSystem::Drag)
        .Field("WindInfluence", &ParticleSystem::WindInfluence)
        .Field("Collision", &ParticleSystem::Collision)
        .Field("SizeOverLife", &ParticleSystem::SizeOverLife)
        .Field("ColorOverLife", &ParticleSystem::ColorOverLife)
        .Field("Look", &ParticleSystem::Look)
        .Field("Stretch", &ParticleSystem::Stretch)
        .Field("Mesh", &ParticleSystem::Mesh)
        .Property("ParticleCount", &ParticleSystem::ParticleCount)
        .Property("IsPlaying", &ParticleSystem::IsPlaying)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", [](ParticleSystem& system, int32_t count) { system.Emit(count); });
}

void ParticleSystem::Awake() {
    Service<Runner>();
    if (Materials.empty()) Materials = {Assets::Find<Material>("Materials/Particles/Soft")};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Gives the renderer a box before the first Advance.
    MeasureBounds();
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    Renderer::OnDisable();
}

void ParticleSystem::Play() {
    _isPlaying = true;
    _needsWarming = Prewarm && Looping;
    // A negative clock counts the delay down. Warming skips the delay, as the system should look
    // long since started.
    _time = _needsWarming ? 0 : -StartDelay;
    _owed = 0;
    // Without this, a move made since the last run would count as distance and emit a burst of
    // particles.
    _lastPosition.reset();
}

void ParticleSystem::Emit(int32_t count, const EmitParams& overrides) {
    MakeRoom(std::min(count, MaxParticles - ParticleCount()));
    // What does not fit under MaxParticles is dropped, not owed.
    for (int32_t i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
        Particle& particle = _particles.emplace_back(NewParticle());
        // Overrides replace finished values, so they are in the system's Space, and a StartSize
        // given for a world-space system is not scaled by the object.
        particle.Position = overrides.Position.value_or(particle.Position);
        particle.Velocity = overrides.Velocity.value_or(particle.Velocity);
        particle.StartSize = overrides.StartSize.value_or(particle.StartSize);
    }
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const size_t count = std::min<size_t>(particles.size(), std::max(MaxParticles, 0));
    // A span of the live particles is no longer than the list, so this growth cannot move the
    // memory under it. The list is cut only after the copy for the same reason.
    if (count > _particles.size()) _particles.resize(count);
    // Copied one by one, as the span may be a part of the live particles.
    for (size_t i = 0; i < count; ++i) _particles[i] = particles[i];
    _particles.resize(count);
    // A caller can thus remove a particle by handing it back with no lifetime left.
    RemoveDead();
}

void ParticleSystem::MakeRoom(int32_t count) {
    // The list grows at once to the most that it may hold, so that a pooled system allocates for its particles once.
    const size_t needed = _particles.size() + std::max(count, 0);
    if (needed > _particles.capacity()) _particles.reserve(std::max<size_t>(needed, std::max(MaxParticles, 0)));
}

Particle ParticleSystem::NewParticle() const {
    const Ray start = Shape.Draw();
    Particle particle{.Position = start.Origin, .Velocity = start.Direction * StartSpeed.Draw()};
    // Both get the same draw, so that age starts at 0.
    particle.RemainingLifetime = particle.StartLifetime = StartLifetime.Draw();
    particle.StartSize = StartSize.Draw();
    particle.StartColor =
        Color32::From(OtherStartColor ? Lerp(StartColor, *OtherStartColor, Random::Value()) : StartColor);
    particle.Rotation = StartRotation.Draw();
    particle.RotationSpeed = RotationSpeed.Draw();
    if (Look == ParticleLook::TumblingMesh) particle.Axis = Random::OnUnitSphere();

    // World-space particles are converted once, at birth, and no longer follow the object. Local
    // ones stay as drawn and are placed by BoundsSpace.
    if (Space == ParticleSpace::World) {
        particle.Position = Host().TransformPoint(particle.Position);
        particle.Velocity = Host().LocalToWorld() * Vector4(particle.Velocity, 0);
        particle.StartSize *= std::abs(Host().WorldScale().x);
    }
    return particle;
}

void ParticleSystem::Advance(float dt, Vector3 wind) {
    // A stopped system goes on until its last particle is gone. A paused frame changes nothing.
    if (dt > 0 && (_isPlaying || !_particles.empty())) {
        const Forces forces = ForcesIn(wind);
        if (std::exchange(_needsWarming, false)) {
            // The longest lifetime, up to 60 seconds, is split evenly: 3 seconds make 30 steps of
            // 0.1.
            for (int32_t i = 0; i < WarmingSteps; ++i) Step(std::min(StartLifetime.Max, 60.0f) / WarmingSteps, forces);
        }
        Step(dt, forces);
    }
    MeasureBounds();
}

void ParticleSystem::Step(float dt, const Forces& forces) {
    for (Particle& particle : _particles) Move(particle, dt, forces);
    RemoveDead();
    if (_isPlaying) EmitByItself(dt, forces);
}

ParticleSystem::Forces ParticleSystem::ForcesIn(Vector3 wind) const {
    const bool isLocal = Space == ParticleSpace::Local;
    // Acceleration, wind and the plane are given in world terms, so a local system needs them
    // turned into its own axes.
    const auto direction = [&](Vector3 world) { return isLocal ? Host().InverseTransformDirection(world) : world; };
    Forces forces{direction(Acceleration + wind * WindInfluence), std::nullopt};
    if (Collision.Plane) {
        const Vector3 point = Collision.Plane->Position();
        forces.Floor =
            Plane::Through(isLocal ? Host().InverseTransformPoint(point) : point, direction(Collision.Plane->Up()));
    }
    return forces;
}

void ParticleSystem::Move(Particle& particle, float dt, const Forces& forces) const {
    const Vector3 before = particle.Velocity;
    // Drag of 5 over 0.1 seconds halves the speed. The floor of 0 keeps a long step from turning
    // the particle back.
    particle.Velocity = (before + forces.Acceleration * dt) * std::max(0.0f, 1 - Drag * dt);
    // Uses the mean of the old and new velocity: from rest, an acceleration of 10 over 1 second
    // moves it by 5.
    particle.Position += (before + particle.Velocity) * (dt / 2);
    particle.Rotation += particle.RotationSpeed * dt;
    particle.RemainingLifetime -= dt;

    // Without a plane the height is 0, so the particle counts as clear of it.
    const float height = forces.Floor ? forces.Floor->DistanceTo(particle.Position) : 0;
    if (height >= 0) return;
    const Vector3 normal = forces.Floor->Normal;
    // Zero for a particle that is already on its way out, so it is not thrown back in.
    const Vector3 inwards = normal * std::min(Dot(particle.Velocity, normal), 0.0f);
    particle.Position -= normal * height;
    // With the normal up, a Friction of 0.25 and a Bounce of 0.3, a velocity of 4 along and 10
    // down leaves as 3 along and 3 up.
    particle.Velocity = (particle.Velocity - inwards) * (1 - Collision.Friction) - inwards * Collision.Bounce;
    particle.RemainingLifetime -= particle.StartLifetime * Collision.LifetimeLoss;
}

void ParticleSystem::EmitByItself(float dt, const Forces& forces) {
    const Vector3 position = Host().Position();
    // The position is noted even during the delay, so that distance covered then is not charged
    // later. The first step after Play counts no movement.
    const Vector3 moved = position - std::exchange(_lastPosition, position).value_or(position);
    const float duration = std::max(Duration, ShortestDuration);
    // Time spent in the delay emits nothing: from -0.05, a step of 0.1 emits for 0.05 seconds.
    const float from = std::max(_time, 0.0f);
    _time += dt;
    if (_time <= 0) return;
    // Taken before the clock wraps. With a duration of 1, a step of 0.3 from 0.9 gives 1.2 here
    // and leaves the clock at 0.2.
    const float to = Looping ? _time : std::min(_time, duration);
    // A system that does not loop stops here but still emits its last share below. This comes
    // before the test of Enabled, so a disabled emission ends on time too.
    _isPlaying = Looping || _time < duration;
    _time = std::fmod(_time, duration);
    if (!Emission.Enabled) return;

    for (float runStart = 0; runStart < to; runStart += duration) {
        // In that example the first run covers 0.9 to 1 and the second -0.1 to 0.2, so a burst at
        // time 0 fires again.
        EmitBursts(from - runStart, std::min(to - runStart, duration));
    }

    // Fractions are carried over: 50 a second at 0.016 seconds owes 0.8, which emits none, then
    // 1.6, which emits one and keeps 0.6.
    _owed += std::max(0.0f, Emission.RateOverTime.Draw() * Emission.RateOverTimeMultiplier * (to - from) +
                                Emission.RateOverDistance.Draw() * Emission.RateOverDistanceMultiplier * Length(moved));
    // The small addition counts a sum that rounding has left just below a whole number.
    const int32_t due = FloorToInt(_owed + 1e-4f);
    _owed = std::min(_owed - static_cast<float>(due), 1.0f);
    // They are spread over the frame's time and path, so that a jet or a trail has no clumps.
    const int32_t count = std::min(due, MaxParticles - ParticleCount());
    MakeRoom(count);
    for (int32_t i = count - 1; i >= 0; --i) {
        // The oldest come first: four particles get 0.75, 0.5, 0.25 and 0 of the step, and the
        // last starts where the object is now.
        const float age = static_cast<float>(i) / static_cast<float>(count);
        Particle& particle = _particles.emplace_back(NewParticle());
        // Local particles move with the object, so only world-space ones are set back along its
        // path.
        if (Space == ParticleSpace::World) particle.Position -= moved * age;
        Move(particle, dt * age, forces);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : Emission.Bursts) {
        for (int32_t cycle = 0; cycle < burst.Cycles; ++cycle) {
            const float time = burst.Time + static_cast<float>(cycle) * burst.Interval;
            // The end is left out and the start included, so a burst on the border between two
            // steps fires once. Leaving early relies on an Interval that is not negative.
            if (time >= to) break;
            // A certain burst draws nothing from the random sequence for its probability.
            if (time >= from && (burst.Probability >= 1 || Random::Value() < burst.Probability)) {
                Emit(RoundToInt(burst.Count.Draw()));
            }
        }
    }
}

void ParticleSystem::RemoveDead() {
    // The negation also removes a particle whose lifetime is NaN.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.RemainingLifetime > 0); });
}

void WindZone::Describe(TypeBuilder<WindZone>& type) {
    type.Field("Strength", &WindZone::Strength);
}

void WindZone::LateUpdate() {
    // Written every frame, so shaders follow a zone that turns or changes strength.
    Graphics::Globals().SetVector(WindId, {Wind(), 0});
}

void WindZone::OnDisable() {
    // Otherwise shaders would keep the last wind after the zone is gone.
    Graphics::Globals().Remove(WindId);
}

void RegisterParticleTypes() {
    RegisterTypes<ParticleSystem, WindZone>();
}

}
