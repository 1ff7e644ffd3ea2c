#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

/// Finds the ground with one ray from a fixed height, so the height of the point in question never matters. An empty
/// mask stands for the ground layer.
namespace Corvantis::Ground::GroundUtil {

inline constexpr float RaycastElevation = 50;
inline constexpr float RaycastMaxDistance = 100;

std::optional<RaycastHit> RaycastDown(Vector3 position, LayerMask mask = {},
                                      TriggerMode triggers = TriggerMode::Default);
/// The position itself where there is no ground.
Vector3 GetPointOnGround(Vector3 position, LayerMask groundMask = {}, TriggerMode triggers = TriggerMode::Default);
/// The position's height above the ground; its y where there is none.
float GetElevationAt(Vector3 position, LayerMask groundMask = {}, TriggerMode triggers = TriggerMode::Default);
/// With `useCollider` it is the bottom of the object's collider that comes to rest there. Ground itself is left alone.
void SnapToGround(Ref<SceneObject> object, float offset = 0, bool useCollider = false, LayerMask groundMask = {},
                  TriggerMode triggers = TriggerMode::Default);
/// From three points that are `delta` apart. It points into the ground.
Vector3 GetNormalAt(Vector3 position, float delta, LayerMask groundMask = {},
                    TriggerMode triggers = TriggerMode::Default);

}

namespace Corvantis {

/// A mark for authoring tools.
class SnapToGroundInEditor : public Component, public ForAuthoring {};

}
