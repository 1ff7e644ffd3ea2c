/*
 * Measures the box around a system's particles and turns each visible particle into a placement
 * for the draw list. Positions are kept in the system's own space, and BoundsSpace gives the
 * matrix from there to the world, for the box and for Submit alike. Submit picks a transform by
 * Look and then reuses the same placements for every submesh that has a drawable.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace Corvantis {
namespace {

struct PlacementScratch : std::vector<DrawList::Placement> {};

/// A square spanned by two axes, turned clockwise within their plane.
Matrix4 Square(Vector3 center, Vector3 right, Vector3 up, float size, float degrees) {
    const float cosine = std::cos(degrees * DegreesToRadians), sine = std::sin(degrees * DegreesToRadians);
    // The columns are the x, y and z axes and the position. At 90 degrees the right axis becomes
    // -up and the up axis becomes right.
    return {Vector4((right * cosine - up * sine) * size, 0), Vector4((up * cosine + right * sine) * size, 0),
            Vector4(Cross(right, up) * size, 0), Vector4(center, 1)};
}

/// Its front end is where the particle's own would be.
Matrix4 Streak(Vector3 center, Vector3 trail, Quaternion view, float size) {
    // Only the part of the trail that lies across the view lengthens the square. A trail straight
    // along the view has no direction there, so the view's up stands in and nothing is divided by
    // zero.
    const Vector3 forward = view * Direction::Forward, across = ProjectOnPlane(trail, forward);
    const float length = Length(across);
    const Vector3 up = length > 1e-4f ? across / length : view * Direction::Up;
    // For a unit square of size 1 and a trail of 3 across the view, the streak is 4 long and
    // centred 1.5 back, so its front stays 0.5 ahead of the particle.
    Matrix4 streak = Square(center - trail * 0.5f, Cross(up, forward), up, size, 0);
    streak[1] = Vector4(up * (size + length), 0);
    return streak;
}

}

Matrix4 ParticleSystem::BoundsSpace() const {
    return Space == ParticleSpace::Local ? Host().LocalToWorld() : Matrix4(1);
}

void ParticleSystem::MeasureBounds() {
    if (_particles.empty()) {
        _bounds = {Space == ParticleSpace::Local ? Vector3() : Host().Position(), {}};
        return;
    }
    Vector3 min(Infinity), max(-Infinity);
    float size = 0, speedSquared = 0, growth = 0;
    for (const Particle& particle : _particles) {
        min = glm::min(min, particle.Position);
        max = glm::max(max, particle.Position);
        // The largest size, speed and growth may come from different particles, so the box errs on
        // the large side.
        size = std::max(size, particle.StartSize);
        speedSquared = std::max(speedSquared, LengthSquared(particle.Velocity));
    }
    for (const Curve::Key& key : SizeOverLife.Keys) growth = std::max(growth, key.Value);

    const Bounds& shape = (Mesh ? *Mesh : Graphics::Quad()).LocalBounds();
    // The mesh may be turned any way, so its farthest possible corner counts: a centred quad with
    // extents of 0.5 by 0.5 reaches 0.71 times the particle's size.
    const float reach = size * growth * (Length(shape.Center) + Length(shape.Extents)) +
                        (Look == ParticleLook::Stretched ? Stretch * std::sqrt(speedSquared) : 0);
    _bounds = Bounds::FromMinMax(min - reach, max + reach);
}

void ParticleSystem::Submit(DrawList& list, const Camera& camera) {
    const Matrix4 toWorld = BoundsSpace();
    // Taken from the x axis alone. In world space the matrix is the identity and this is 1, as
    // NewParticle has already scaled the size.
    const float scale = Length(Vector3(toWorld[0]));
    const Quaternion view = camera.Host().Rotation();
    const Vector3 right = view * Direction::Right, up = view * Direction::Up;

    auto& copies = Service<PlacementScratch>();
    copies.clear();
    for (const Particle& particle : _particles) {
        // Runs from 0 at birth to 1 at death: with 1 second left of 4 it is 0.75.
        const float age = 1 - particle.RemainingLifetime / particle.StartLifetime;
        const float size = particle.StartSize * SizeOverLife.Evaluate(age) * scale;
        const Color color = particle.StartColor.ToColor() * ColorOverLife.Evaluate(age);
        if (!(size > 0 && color.a > 0)) continue;

        const Vector3 center = toWorld * Vector4(particle.Position, 1);
        Matrix4& transform = copies.emplace_back(DrawList::Placement{.Tint = color}).Transform;
        switch (Look) {
            case ParticleLook::Billboard: transform = Square(center, right, up, size, particle.Rotation); break;
            case ParticleLook::Flat:
                transform = Square(center, Direction::Right, Direction::Forward, size, particle.Rotation);
                break;
            case ParticleLook::Stretched:
                // The zero w keeps the matrix's translation out of the velocity.
                transform = Streak(center, toWorld * Vector4(particle.Velocity * Stretch, 0), view, size);
                break;
            case ParticleLook::Mesh:
            case ParticleLook::TumblingMesh:
                transform = ComposeMatrix(center, AngleAxis(particle.Rotation, particle.Axis), Vector3(size));
                break;
        }
    }

    Corvantis::Mesh& mesh = Mesh ? *Mesh : Graphics::Quad();
    for (size_t slot = 0; slot < mesh.SubmeshCount(); ++slot) {
        if (const auto drawable = DrawableFor(slot, mesh, mesh.Submesh(slot))) list.Add(*drawable, copies);
    }
}

}
