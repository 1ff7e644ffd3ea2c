/*
 * Applies a steady pull towards a centre at each physics step. Attractor finds the colliders in
 * its radius and pushes their bodies, and an Attractable on a body can veto that through
 * CanAttract.
 */
#include "interaction/physical/Attractor.h"

#include "gameflow/gameplay/GameplayManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Physical {

void Attractable::Describe(TypeBuilder<Attractable>& type) {
    type.Field("InitialCooldown", &Attractable::InitialCooldown);
}

// Without a current round the answer is no.
bool Attractable::CanAttract() const {
    const auto round = Gameplay::GameplayManager::CurrentRound();
    return Host().IsActive() && round && round->IsPlaying() && Time::Now() >= _canAttractTime;
}

void Attractor::Describe(TypeBuilder<Attractor>& type) {
    type.Field("AttractedLayerMask", &Attractor::AttractedLayerMask)
        .Field("MaxAttracted", &Attractor::MaxAttracted)
        .Field("Radius", &Attractor::Radius)
        .Field("Force", &Attractor::Force)
        .Field("MaxSpeed", &Attractor::MaxSpeed);
}

void Attractor::PhysicsUpdate() {
    // The size of the buffer is the limit on colliders. A negative limit becomes 0, as it would
    // otherwise convert to a huge size.
    _results.resize(std::max(MaxAttracted, 0));
    const Vector3 center = Host().Position();
    for (const Ref<Collider> collider : Physics::OverlapSphere(center, Radius, _results, AttractedLayerMask)) {
        const Ref<Rigidbody> body = collider->AttachedBody();
        // This is not a cap: a body just under MaxSpeed still gets the full force.
        if (!body || Length(body->Velocity()) >= MaxSpeed) continue;
        const Ref<Attractable> attractable = body->GetComponent<Attractable>();
        // A body without an Attractable is always pulled.
        if (!attractable || attractable->CanAttract()) body->AddForce(Normalized(center - body->Position()) * Force);
    }
}

}
