/*
 * Runs the simulation at the engine's physics stage and carries poses between scene objects and
 * bodies. Changed components wait in two stale lists until Synchronized works them off, which
 * happens before a step and before poses are shown. Between steps the objects show a blend of the
 * last two poses, so the stepped pose is put back before the next physics update. Contact
 * callbacks go out last, after the objects have been moved.
 */
#include "platform/physics/internal/PhysicsWorld.h"

#include "platform/core/Format.h"
#include "platform/scene/Engine.h"

namespace Corvantis {

namespace {

// Without an asset named Physics, the defaults of Simulation and PhysicsWorld stand, and not the
// ones given here.
class PhysicsSettings : public Asset {
public:
    Vector3 Gravity{0, -9.81f, 0};
    int32_t SolverIterations = 6;
    bool QueriesHitTriggers = true;
    /// For a layer, those that it passes through. Each pair needs to be given only one way round.
    DataNode Ignore = DataNode::Record();

    static void Describe(TypeBuilder<PhysicsSettings>& type) {
        type.Field("Gravity", &PhysicsSettings::Gravity)
            .Field("SolverIterations", &PhysicsSettings::SolverIterations)
            .Field("QueriesHitTriggers", &PhysicsSettings::QueriesHitTriggers)
            .Field("Ignore", &PhysicsSettings::Ignore);
    }
};

}

PhysicsWorld::PhysicsWorld() {
    Guarded(nullptr, [this] { LoadSettings(); });
    Engine::Attach(Stage::BeforePhysicsUpdate, [this] { ShowSteppedPoses(); });
    Engine::Attach(Stage::Physics, [this] { Step(); });
    Engine::Attach(Stage::Interpolation, [this] { ShowInterpolatedPoses(); });
}

void PhysicsWorld::LoadSettings() {
    const Ref<PhysicsSettings> settings = Assets::Find<PhysicsSettings>("Physics");
    if (!settings) return;
    _simulation.Gravity = settings->Gravity;
    _simulation.SolverIterations = std::max(settings->SolverIterations, 1);
    _queriesHitTriggers = settings->QueriesHitTriggers;
    for (const DataNode& entry : settings->Ignore.Members()) {
        const int layer = LayerFromName(entry.Key());
        if (layer < 0) entry.Fail(Format("there is no layer \"{0}\"", entry.Key()));
        LayerMask ignored;
        ReadValue(ignored, entry, {});
        for (int other = 0; other < LayerCount; ++other) {
            if (!ignored.Contains(other)) continue;
            // Cleared both ways, because Simulation::MayMeet looks the pair up from one side only.
            _simulation.LayerMatrix[layer] &= ~LayerMask::Of(other).Bits;
            _simulation.LayerMatrix[other] &= ~LayerMask::Of(layer).Bits;
        }
    }
}

Simulation& PhysicsWorld::Synchronized() {
    // By index: putting a misplaced body back makes the bodies below it stale.
    for (size_t i = 0; i < _staleBodies.size(); ++i) {
        if (Rigidbody* body = _staleBodies[i].Get()) {
            // Cleared before FollowObject, so that it is not wiped if that call sets it again.
            body->_isStale = false;
            body->FollowObject();
        }
    }
    _staleBodies.clear();
    // This loop walks the list itself, so Synchronize must not note a collider as stale.
    for (const Ref<Collider> collider : _staleColliders) {
        if (collider) collider->Synchronize();
    }
    _staleColliders.clear();
    return _simulation;
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _simulation.Add(body._state);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    _simulation.Remove(body._state);
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignored) {
    // Both lists are written, since MayMeet reads only the first fixture's. Erasing before adding
    // keeps a collider from being listed twice, and clears out those that are gone.
    for (const auto& [collider, other] : {std::pair(&a, Ref(b)), std::pair(&b, Ref(a))}) {
        std::vector<Ref<Collider>>& list = collider->GetFixture().Ignored;
        std::erase_if(list, [other = other](Ref<Collider> listed) { return !listed || listed == other; });
        if (ignored) list.push_back(other);
    }
    _simulation.Refilter(a.GetFixture());
}

void PhysicsWorld::ShowSteppedPoses() {
    Synchronized();
    for (Rigidbody* body : _bodies) {
        // Only bodies last shown between two poses need this; the others already show their state.
        if (!std::exchange(body->_showsState, true)) body->Show(body->_state.Position, body->_state.Rotation);
    }
}

void PhysicsWorld::ShowInterpolatedPoses() {
    Synchronized();
    const float fraction = Time::PhysicsStepFraction();
    for (Rigidbody* body : _bodies) {
        const Body& state = body->_state;
        if (!state.IsMoving()) continue;
        // With a fraction of 0.25, a body that went from x = 2 to x = 6 is shown at 3.
        body->Show(Lerp(state.PreviousPosition, state.Position, fraction),
                   state.PreviousRotation == state.Rotation ? state.Rotation
                                                            : Slerp(state.PreviousRotation, state.Rotation, fraction));
        body->_showsState = false;
    }
}

void PhysicsWorld::Step() {
    for (Rigidbody* body : _bodies) body->PassOnSettings();
    Synchronized().Step(Time::PhysicsStep());
    for (Rigidbody* body : _bodies) {
        // Asks HasMoved and not IsMoving, because a body can fall asleep at the end of the step
        // that moved it.
        if (body->_state.HasMoved) body->Show(body->_state.Position, body->_state.Rotation);
    }
    SendContactCallbacks(_simulation.Pairs());
}

bool AcceptForPhysics(Vector3 value, std::string_view what, const Component* source) {
    // A component of 1e20 is finite, but its square is beyond the range of a float, so it is
    // refused too.
    if (std::isfinite(LengthSquared(value))) return true;
    Log::Error("{0}: refused the {1} {2}", source ? source->ToString() : "Physics", what, value);
    return false;
}

bool AcceptForPhysics(Quaternion rotation, const Component* source) {
    return AcceptForPhysics(rotation * Direction::Forward, "rotation towards", source);
}

std::optional<Ray> AcceptRay(Vector3 origin, Vector3 direction) {
    if (!AcceptForPhysics(origin, "ray origin") || !AcceptForPhysics(direction, "ray direction")) return std::nullopt;
    // Shape::Cast takes distances along the ray as lengths, which holds only for a direction of
    // length 1.
    const Ray ray{origin, Normalized(direction)};
    return ray.Direction == Vector3() ? std::nullopt : std::optional(ray);
}

SceneObject& ObjectOf(const Collider& collider, Ref<Rigidbody> body) {
    return body ? body->Host() : collider.Host();
}

RaycastHit MakeHit(Collider& collider, const SurfacePoint& point) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return {point.Point, point.Normal, point.Distance, collider, body, ObjectOf(collider, body)};
}

}
