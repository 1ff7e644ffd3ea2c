/*
 * Turns the state of fixture pairs into enter, stay and exit calls on scene objects.
 * SendContactCallbacks goes through the pairs twice, first for the exits, then for the entries and
 * stays. AnnounceEntry notes in Told who is to hear of a pair, and its stays and exit go to that
 * same list. Tell makes the calls and checks before each that the other collider still exists.
 */
#include "platform/physics/internal/PhysicsWorld.h"

namespace Corvantis {

namespace {

struct Callback {
    Hook TriggerHook, CollisionHook;
    void (Component::*OnTrigger)(Collider&);
    void (Component::*OnCollision)(const Collision&);
};

constexpr Callback Enter{Hook::OnTriggerEnter, Hook::OnCollisionEnter, &Component::OnTriggerEnter,
                         &Component::OnCollisionEnter};
constexpr Callback Stay{Hook::OnTriggerStay, Hook::OnCollisionStay, &Component::OnTriggerStay,
                        &Component::OnCollisionStay};
constexpr Callback Exit{Hook::OnTriggerExit, Hook::OnCollisionExit, &Component::OnTriggerExit,
                        &Component::OnCollisionExit};

Collision CollisionFor(const FixturePair& pair, size_t side) {
    Collision collision = pair.Contact;
    collision.Collider = pair.Colliders[1 - side];
    collision.Body = collision.Collider->AttachedBody();
    collision.Object = ObjectOf(*collision.Collider, collision.Body);
    // The second side sees everything reversed: a relative velocity of (0, -3, 0) reaches it as
    // (0, 3, 0). Only the copy is changed, so the pair keeps the first side's view.
    if (side == 1) {
        collision.RelativeVelocity = -collision.RelativeVelocity;
        for (ContactPoint& point : collision.Points) point.Normal = -point.Normal;
    }
    return collision;
}

/// Any call may destroy or deactivate anything, so nothing is taken for granted from one to the next.
void Tell(Ref<SceneObject> object, const Callback& callback, const FixturePair& pair, size_t side) {
    const Hook hook = pair.IsTrigger ? callback.TriggerHook : callback.CollisionHook;
    const Ref<Collider> other = pair.Colliders[1 - side];
    if (!object || !object->Handles(hook)) return;

    const auto call = [&](Component& component) {
        if (!other) return;
        if (pair.IsTrigger) return (component.*callback.OnTrigger)(*other);
        (component.*callback.OnCollision)(CollisionFor(pair, side));
    };
    // The loop for exits asks only that a component be alive, not that it or its object be active,
    // so those switched off during a contact still hear of its end.
    if (&callback != &Exit) return object->Send(hook, call);
    // The object and the count are looked up again each time round, as a callback may destroy the
    // one or change the other.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (component.IsAlive() && component.Overrides(hook)) Guarded(&component, [&] { call(component); });
    }
}

void TellThoseWhoKnow(const Callback& callback, const FixturePair& pair) {
    for (size_t side = 0; side < 2; ++side) {
        for (const Ref<SceneObject> object : pair.Told[side]) Tell(object, callback, pair, side);
    }
}

void AnnounceEntry(FixturePair& pair) {
    pair.Entered = true;
    for (size_t side = 0; side < 2; ++side) {
        const Collider& collider = *pair.Colliders[side];
        SceneObject& whole = ObjectOf(collider, collider.AttachedBody());
        // The second place stays null when collider and body share an object, which would
        // otherwise be told twice.
        pair.Told[side] = {collider.Host(), &whole == &collider.Host() ? nullptr : &whole};
    }
    // Starts only after both lists are filled: the first call may already destroy a collider that
    // filling them needs.
    for (size_t side = 0; side < 2; ++side) {
        for (Ref<SceneObject>& object : pair.Told[side]) {
            // An object that is inactive now is struck off, so it gets no stay or exit for an
            // entry it never heard of.
            if (object && !object->IsActive()) object = {};
            Tell(object, Enter, pair, side);
        }
    }
}

}

void SendContactCallbacks(std::span<FixturePair* const> pairs) {
    for (FixturePair* pair : pairs) {
        // Clearing Entered here makes the exit go out once, and lets a later touch count as a new
        // entry.
        if (pair->Touching || !std::exchange(pair->Entered, false)) continue;
        pair->Contact.ContactCount = 0;
        if (pair->Colliders[0] && pair->Colliders[1]) TellThoseWhoKnow(Exit, *pair);
    }
    for (FixturePair* pair : pairs) {
        if (!pair->Touching) continue;
        if (pair->Entered) {
            TellThoseWhoKnow(Stay, *pair);
        } else {
            AnnounceEntry(*pair);
        }
    }
}

}
