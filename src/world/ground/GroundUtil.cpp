/*
 * Turns a single downward hit into points, heights, resting places and surface normals.
 * RaycastDown is the one place that casts; the other queries go through it and add their own
 * answer for a miss. Nothing is kept between calls.
 */
#include "world/ground/GroundUtil.h"

#include "platform/physics/Collider.h"
#include "world/ground/LayerConstants.h"

namespace Corvantis::Ground::GroundUtil {
namespace {

LayerMask OrGround(LayerMask mask) {
    return mask.Bits != 0 ? mask : Layers::LayerConstants::GroundMask();
}

}

// The ray runs from y 50 down to y -50, so ground outside that span is not found.
std::optional<RaycastHit> RaycastDown(Vector3 position, LayerMask mask, TriggerMode triggers) {
    return Physics::Raycast({position.x, RaycastElevation, position.z}, Direction::Down, RaycastMaxDistance,
                            OrGround(mask), triggers);
}

Vector3 GetPointOnGround(Vector3 position, LayerMask groundMask, TriggerMode triggers) {
    const std::optional<RaycastHit> hit = RaycastDown(position, groundMask, triggers);
    return hit ? hit->Point : position;
}

float GetElevationAt(Vector3 position, LayerMask groundMask, TriggerMode triggers) {
    const std::optional<RaycastHit> hit = RaycastDown(position, groundMask, triggers);
    return hit ? position.y - hit->Point.y : position.y;
}

void SnapToGround(Ref<SceneObject> object, float offset, bool useCollider, LayerMask groundMask, TriggerMode triggers) {
    if (!object || OrGround(groundMask).Contains(object->Layer())) return;
    const Vector3 position = object->Position();
    const Ref<Collider> collider = useCollider ? object->GetComponentInChildren<Collider>() : nullptr;
    // With a pivot at y 5, bounds down to 4 and ground at 2, the offset grows by 1: the pivot
    // lands at 3 and the bottom on 2.
    if (collider) offset += position.y - collider->WorldBounds().Min().y;
    object->SetPosition(GetPointOnGround(position, groundMask, triggers) + Direction::Up * offset);
}

// The order of the cross product sets the sign; swapping the edges would flip the normal. A
// `delta` of 0 leaves no edges to cross.
Vector3 GetNormalAt(Vector3 position, float delta, LayerMask groundMask, TriggerMode triggers) {
    const Vector3 here = GetPointOnGround(position, groundMask, triggers);
    const Vector3 right = GetPointOnGround(position + Direction::Right * delta, groundMask, triggers);
    const Vector3 ahead = GetPointOnGround(position + Direction::Forward * delta, groundMask, triggers);
    return Normalized(Cross(right - here, ahead - here));
}

}
