/*
 * Blows a set of bodies apart whenever it is enabled and puts them back when it is disabled. The
 * first OnEnable records each piece's local pose, which OnDisable restores. In between, Update
 * picks out pieces that have come to rest low down, and Remove shrinks them away.
 */
#include "interaction/physical/ExplosiveFragmentation.h"

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Physical {

void ExplosiveFragmentation::Describe(TypeBuilder<ExplosiveFragmentation>& type) {
    type.Field("Bodies", &ExplosiveFragmentation::Bodies)
        .Field("Origin", &ExplosiveFragmentation::Origin)
        .Field("Offset", &ExplosiveFragmentation::Offset)
        .Field("Radius", &ExplosiveFragmentation::Radius)
        .Field("Magnitude", &ExplosiveFragmentation::Magnitude)
        .Operation("FreezeFragment", &ExplosiveFragmentation::FreezeFragment);
}

void ExplosiveFragmentation::FreezeFragment(Ref<Rigidbody> body) {
    if (body) body->SetKinematic(true);
}

void ExplosiveFragmentation::OnEnable() {
    if (Bodies.empty()) Bodies = Host().GetComponentsInChildren<Rigidbody>();
    // Recorded once, before any force has moved the pieces. Later changes to Bodies have no
    // effect.
    if (_fragments.empty()) {
        for (const Ref<Rigidbody> body : Bodies) {
            const SceneObject& piece = body->Host();
            _fragments.push_back({body, piece.LocalPosition(), piece.LocalRotation(), piece.LocalScale()});
        }
    }
    // Holds Update back, since a piece that has not yet moved would pass for one at rest.
    _isInFlight = false;
    const Vector3 center = (Origin ? *Origin : Host()).Position() + Offset;
    for (Fragment& fragment : _fragments) {
        if (!fragment.Body) continue;
        // Remove leaves pieces inactive, so they are switched on again before the force is
        // applied.
        fragment.Body->Host().SetActive(true);
        fragment.Body->AddExplosionForce(Random::Range(Magnitude), center, Radius);
        fragment.IsRemoved = false;
    }
}

void ExplosiveFragmentation::OnDisable() {
    // Pending removals and running tweens must end first, or they would go on to shrink or hide
    // pieces already restored.
    StopAllRoutines();
    for (const Fragment& fragment : _fragments) {
        if (!fragment.Body) continue;
        SceneObject& piece = fragment.Body->Host();
        Tweens::Kill(piece);
        fragment.Body->SetKinematic(false);
        fragment.Body->SetVelocity({});
        fragment.Body->SetAngularVelocity({});
        piece.SetLocalPosition(fragment.Position);
        piece.SetLocalRotation(fragment.Rotation);
        piece.SetLocalScale(fragment.Scale);
    }
}

void ExplosiveFragmentation::Update() {
    if (!_isInFlight) return;
    for (Fragment& fragment : _fragments) {
        const Ref<Rigidbody> body = fragment.Body;
        if (fragment.IsRemoved || !body || body->Position().y >= BodyRemovalHeight) continue;
        // The threshold is compared with the squared speed. Marking the piece now keeps later
        // frames from starting a second removal.
        fragment.IsRemoved = LengthSquared(body->Velocity()) <= BodyRemovalThreshold;
        if (fragment.IsRemoved) StartRoutine(Remove(body));
    }
}

Routine ExplosiveFragmentation::Remove(Ref<Rigidbody> body) {
    co_await Seconds(1);
    // The body may have been destroyed during the wait.
    if (!body) co_return;
    // Frozen so that physics does not move the piece while it shrinks. It is switched off about
    // 1.25 seconds after it was picked.
    FreezeFragment(body);
    Tweens::Scale(body->Host(), Vector3(0.01f), 0.25f).OnComplete(body, [body] { body->Host().SetActive(false); });
}

}
