#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/Simulation.h"

namespace Corvantis {

/// Keeps the scene and the simulation in step: `Service<PhysicsWorld>()`. Components only note that they have changed,
/// and are looked at before the next query or step.
class PhysicsWorld {
public:
    PhysicsWorld();

    Simulation& Synchronized();
    Simulation& Unsynchronized() { return _simulation; }
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void NoteStale(Rigidbody& body) { _staleBodies.push_back(body); }
    void NoteStale(Collider& collider) { _staleColliders.push_back(collider); }
    void SetIgnored(Collider& a, Collider& b, bool ignored);

private:
    void LoadSettings();
    void ShowSteppedPoses();
    void ShowInterpolatedPoses();
    void Step();

    Simulation _simulation;
    bool _queriesHitTriggers = true;
    std::vector<Rigidbody*> _bodies;
    std::vector<Ref<Rigidbody>> _staleBodies;
    std::vector<Ref<Collider>> _staleColliders;
};

/// These log an error, and answer no, for a value that is not finite or whose square is not.
bool AcceptForPhysics(Vector3 value, std::string_view what, const Component* source = nullptr);
bool AcceptForPhysics(Quaternion rotation, const Component* source);
/// Also none, but quietly, for a direction of zero.
std::optional<Ray> AcceptRay(Vector3 origin, Vector3 direction);

/// The object that stands for a collider in hits and collisions: its body's, or else its own.
SceneObject& ObjectOf(const Collider& collider, Ref<Rigidbody> body);
RaycastHit MakeHit(Collider& collider, const SurfacePoint& point);

/// Tells the scene's objects of entries, stays and exits.
void SendContactCallbacks(std::span<FixturePair* const> pairs);

}
