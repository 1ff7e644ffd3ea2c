#pragma once

#include <optional>
#include <span>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"
#include "platform/scene/Layer.h"

namespace Corvantis {

class Collider;
class Rigidbody;
class SceneObject;

/// Whether a query finds triggers. The default comes from "Physics.json", and is to include them.
enum class TriggerMode { Default, Ignore, Include };

struct RaycastHit {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;  ///< How far the ray, or the sphere's centre, went.
    Ref<Corvantis::Collider> Collider;
    Ref<Rigidbody> Body;      ///< The collider's, if it has one.
    Ref<SceneObject> Object;  ///< That of the body, or else of the collider.
};

/// Questions to the colliders of the scene, as their objects stand at this moment. None of them allocates.
///
/// A cast gives the nearest hit. Its direction may have any length, and one of zero hits nothing. It misses a collider
/// that it starts in, and a ray passes through the backs of meshes and terrain.
namespace Physics {

Vector3 Gravity();
/// More make stacks steadier, and cost time.
void SetSolverIterations(int32_t count);
int32_t SolverIterations();

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                  LayerMask mask = LayerMask::Everything(),
                                  TriggerMode triggers = TriggerMode::Default);
std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, LayerMask mask = LayerMask::Everything(),
                                   TriggerMode triggers = TriggerMode::Default);
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = Infinity,
                                     LayerMask mask = LayerMask::Everything(),
                                     TriggerMode triggers = TriggerMode::Default);

/// Fills the buffer with as many as fit, and returns the filled part.
std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask mask = LayerMask::Everything(),
                                       TriggerMode triggers = TriggerMode::Default);
/// Replaces the list's contents with all of them; it allocates only when the list must grow.
void OverlapSphereAll(Vector3 center, float radius, std::vector<Ref<Collider>>& found,
                      LayerMask mask = LayerMask::Everything(), TriggerMode triggers = TriggerMode::Default);
/// Whether there is any.
bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask::Everything(),
                 TriggerMode triggers = TriggerMode::Default);

/// Lets two colliders pass through each other without callbacks, for as long as both exist.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}

}
