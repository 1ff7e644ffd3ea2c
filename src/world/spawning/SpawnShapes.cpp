/*
 * Picks random points in a box, a ring or a spherical shell, first in the host's own space and
 * then taken to the world by TransformPoint. SpawnStochastic asks for a new point on each attempt
 * and adds the caller's offset afterwards. The gizmo methods draw outlines from the same settings.
 */
#include "framework/debugging/DebugUtil.h"
#include "platform/core/Random.h"
#include "platform/render/DiagnosticLines.h"
#include "world/spawning/SpawnStochastic.h"

// The shapes' volumes show only while they are selected. Each random number is drawn in a statement of its own, so
// that the order of the draws is the same with every compiler.

namespace Corvantis::Spawning {
namespace {

using Debugging::DebugUtil;

bool IsSelected(const SceneObject& object) {
    return Service<DiagnosticLines>().IsSelected(object);
}

}

void SpawnBox::Describe(TypeBuilder<SpawnBox>& type) {
    type.Base<SpawnStochastic>().Field("Bounds", &SpawnBox::Bounds);
}

Vector3 SpawnBox::GetSpawnLocation() {
    // Extents are half sizes: a centre of 1 and an extent of 2 on an axis give -1 to 3.
    const Vector3 extents = Bounds.Extents;
    const float x = Random::Range(-extents.x, extents.x);
    const float y = Random::Range(-extents.y, extents.y);
    const float z = Random::Range(-extents.z, extents.z);
    return Host().TransformPoint(Bounds.Center + Vector3(x, y, z));
}

void SpawnBox::OnDrawGizmos() {
    if (IsSelected(Host())) DebugUtil::DrawLocalCubeGizmo(Host(), Bounds.Size(), Color::Green, Bounds.Center);
}

void SpawnCircle::Describe(TypeBuilder<SpawnCircle>& type) {
    type.Base<SpawnStochastic>()
        .Field("RadiusRange", &SpawnCircle::RadiusRange)
        .Field("HeightRange", &SpawnCircle::HeightRange)
        .Field("ShowGizmos", &SpawnCircle::ShowGizmos);
}

Vector3 SpawnCircle::GetSpawnLocation() {
    const float height = Random::Range(HeightRange);
    const Vector2 point = Random::InsideUnitCircle();
    // One draw serves twice: the point's direction sets the angle, and its length the place
    // between the radii. A length of 0.5 with radii 2 and 4 gives 2 + 0.5 * 2 = 3.
    const float radius = RadiusRange.x + Length(point) * (RadiusRange.y - RadiusRange.x);
    return Host().TransformPoint(Normalized(Vector3(point.x, 0, point.y)) * radius + Direction::Up * height);
}

void SpawnCircle::OnDrawGizmos() {
    if (!ShowGizmos || !IsSelected(Host())) return;
    for (const float height : {HeightRange.x, HeightRange.y}) {
        for (const float radius : {RadiusRange.x, RadiusRange.y}) {
            // TransformPoint scales the centre but not the radius, so that is scaled here, with x
            // standing for all axes.
            DebugUtil::DrawCircleGizmo(Host().TransformPoint(Direction::Up * height), Host().Up(), Color::Green,
                                       radius * Host().WorldScale().x);
        }
    }
}

void SpawnSphere::Describe(TypeBuilder<SpawnSphere>& type) {
    type.Base<SpawnStochastic>()
        .Field("RadiusRange", &SpawnSphere::RadiusRange)
        .Field("HeightRange", &SpawnSphere::HeightRange);
}

Vector3 SpawnSphere::GetSpawnLocation() {
    const float radius = Random::Range(RadiusRange);
    const float height = Random::Range(HeightRange);
    // Normalizing leaves only the direction of the drawn point, so the radius alone sets the
    // distance from the centre. The height then shifts it along the local up axis.
    return Host().TransformPoint(Normalized(Random::InsideUnitSphere()) * radius + Direction::Up * height);
}

void SpawnSphere::OnDrawGizmos() {
    if (!IsSelected(Host())) return;
    for (const float radius : {RadiusRange.x, RadiusRange.y})
        DebugUtil::DrawSphereGizmo(Host().Position(), Color::Green, radius * Host().WorldScale().x);
}

}
