/*
 * Advances the bodies one step at a time and keeps the list of fixture pairs from which contacts
 * and triggers are worked out. Fixtures that are new or have outgrown their leaf queue up, and
 * FindPairs joins them with what their leaves meet. A step accelerates the bodies, solves the
 * contacts, moves the bodies and then looks at the triggers. The number of the step is stamped on
 * what has moved, so that resting pairs can be skipped.
 */
#include "platform/physics/internal/Simulation.h"

namespace Corvantis {

namespace {

/// Sweeps a sphere inside a fast fixture from `start`, to catch what it would pass between two steps. The answer is
/// the share of `motion` after which it is a little way into the other, so that the next step finds the contact.
std::optional<float> Sweep(const Fixture& fixture, Vector3 start, Vector3 motion, const Fixture& other) {
    if (!fixture.Shape.IsConvex()) return std::nullopt;
    const float radius = fixture.Shape.InnerRadius();
    const float length = Length(motion);
    // So short a motion is left to the ordinary contacts; leaving here also avoids dividing by a
    // length of zero.
    if (length < radius / 2) return std::nullopt;
    // For an inner radius of 0.4 a sphere of 0.3 is swept, so a head-on hit ends 0.1 deep.
    const auto hit = other.Shape.Cast({start, motion / length}, radius * 0.75f, length);
    return hit ? std::optional(hit->Distance / length) : std::nullopt;
}

void StopShortOfTunnelling(Body& body) {
    for (const Fixture* fixture : body.Fixtures) {
        for (const FixturePair* pair : fixture->Pairs) {
            const Fixture& other = pair->Other(*fixture);
            if (pair->IsTrigger || other.Shape.GetKind() == Shape::Kind::Terrain) continue;
            const Vector3 motion = body.Displacement - other.Displacement();
            if (const auto share = Sweep(*fixture, fixture->Shape.Position, motion, other)) {
                // Takes back the part of the relative motion after the hit: with a motion of 4 and
                // a share of 0.25, 3 is taken off. Later pairs and bodies reckon with the
                // shortened displacement.
                body.Displacement -= motion * (1 - *share);
            }
        }
    }
}

bool PassedThrough(const Fixture& fixture, const Fixture& other) {
    // Both have moved by now, so the sweep starts where this fixture was, as seen from the other's
    // present place.
    const Vector3 motion = fixture.Displacement() - other.Displacement();
    return fixture.IsMoving() && Sweep(fixture, fixture.Shape.Position - motion, motion, other);
}

}

Simulation::Simulation() {
    LayerMatrix.fill(~0u);
}

Simulation::~Simulation() {
    for (FixturePair* pair : _pairs) _solver.Release(*pair);
}

void Simulation::Add(Body& body) {
    body.Wake();
    _bodies.push_back(&body);
}

void Simulation::Remove(Body& body) {
    std::erase(_bodies, &body);
}

void Simulation::Place(Fixture& fixture) {
    if (!std::exchange(fixture.InWorld, true)) SeekPairs(fixture);
    fixture.Object.setCollisionShape(&fixture.Shape.ForBullet());
    Refit(fixture);
    if (fixture.Body) fixture.Body->Wake();
    // A sleeping neighbour may have been resting on this fixture and has to react to the change.
    for (const FixturePair* pair : fixture.Pairs) {
        Body* other = pair->Other(fixture).Body;
        if (other && !pair->IsTrigger) other->Wake();
    }
}

void Simulation::Withdraw(Fixture& fixture) {
    if (!std::exchange(fixture.InWorld, false)) return;
    while (!fixture.Pairs.empty()) Part(*fixture.Pairs.back());
    _tree.Park(fixture);
}

void Simulation::Forget(Fixture& fixture) {
    Withdraw(fixture);
    // Left in the queue, the fixture would be a dangling pointer for FindPairs once it is
    // destroyed.
    if (std::exchange(fixture.SeekingPairs, false)) std::erase(_seeking, &fixture);
    _tree.Remove(fixture);
}

void Simulation::Refilter(Fixture& fixture) {
    // Backwards, because Part takes the pair out of this very list. A pair whose trigger state has
    // changed is parted too, and FindPairs can join it anew in its new role.
    for (size_t i = fixture.Pairs.size(); i-- > 0;) {
        FixturePair& pair = *fixture.Pairs[i];
        const Fixture& other = pair.Other(fixture);
        if (!MayMeet(fixture, other) || pair.IsTrigger != (fixture.IsTrigger || other.IsTrigger)) Part(pair);
    }
    if (fixture.InWorld) SeekPairs(fixture);
}

void Simulation::Step(float dt) {
    RecyclePairs();
    _tree.Rebalance();

    for (Body* body : _bodies) {
        if (body->IsMoving()) {
            body->PreviousPosition = body->Position;
            body->PreviousRotation = body->Rotation;
            body->Accelerate(Gravity, dt);
            for (Fixture* fixture : body->Fixtures) {
                const Vector3 half = body->Velocity * (dt / 2);
                // Covers the whole way ahead: at a speed of 10 and a dt of 0.02, the centre shifts
                // by 0.1 and the extent grows by 0.1, which reaches from the old place to the new.
                const Bounds swept{fixture->Bounds.Center + half, fixture->Bounds.Extents + glm::abs(half)};
                fixture->MovedInStep = _step;
                if (_tree.Cover(*fixture, swept)) SeekPairs(*fixture);
            }
        }
        body->Force = body->Torque = {};
    }
    FindPairs();
    SolveContacts(dt);
    MoveBodies(dt);
    // Done again so that triggers see what the move has brought into reach.
    FindPairs();
    UpdateTriggers();

    for (Body* body : _bodies) {
        if (body->IsMoving()) body->SleepIfIdle(dt);
    }
    // Raised last, so that what is placed between steps carries the number of the step to come and
    // counts as changed in it.
    ++_step;
}

void Simulation::Refit(Fixture& fixture) {
    fixture.MovedInStep = _step;
    fixture.Bounds = fixture.Shape.WorldBounds();
    fixture.Object.setWorldTransform(ToBullet(fixture.Shape.Position, fixture.Shape.Rotation));

    // What has sunk into the ground must still be found, to be lifted out.
    constexpr float TerrainDepth = 10;
    Bounds covered = fixture.Bounds;
    if (fixture.Shape.GetKind() == Shape::Kind::Terrain)
        covered.Encapsulate(covered.Min() + Direction::Down * TerrainDepth);
    if (_tree.Cover(fixture, covered)) SeekPairs(fixture);
}

void Simulation::SeekPairs(Fixture& fixture) {
    if (!std::exchange(fixture.SeekingPairs, true)) _seeking.push_back(&fixture);
}

bool Simulation::MayMeet(const Fixture& a, const Fixture& b) const {
    // Two fixtures without a body compare as equal here, so they never meet. The same test rejects
    // a fixture that finds itself in its own search.
    if (a.Body == b.Body || !(LayerMatrix[a.Layer] >> b.Layer & 1)) return false;
    if (!a.Shape.IsConvex() && !b.Shape.IsConvex()) return false;
    const auto isDynamic = [](const Fixture& fixture) { return fixture.Body && !fixture.Body->IsKinematic; };
    if (!a.IsTrigger && !b.IsTrigger && !isDynamic(a) && !isDynamic(b)) return false;
    return std::ranges::find(a.Ignored, b.Owner) == a.Ignored.end();
}

void Simulation::FindPairs() {
    for (Fixture* fixture : _seeking) {
        fixture->SeekingPairs = false;
        if (!fixture->InWorld) continue;
        const btDbvtVolume& volume = fixture->Leaf->volume;
        _tree.SearchBox(FromBullet(volume.Mins()), FromBullet(volume.Maxs()), [&](Fixture& other) {
            if (MayMeet(*fixture, other)) Join(*fixture, other);
        });
    }
    _seeking.clear();
}

void Simulation::Join(Fixture& a, Fixture& b) {
    // Both fixtures list the pair, so the shorter list settles whether it exists. It may, since
    // two seeking fixtures find each other in turn.
    const bool searchA = a.Pairs.size() < b.Pairs.size();
    const Fixture &searched = searchA ? a : b, &sought = searchA ? b : a;
    if (std::ranges::any_of(searched.Pairs, [&](const FixturePair* pair) { return &pair->Other(searched) == &sought; }))
        return;

    if (_sparePairs.empty()) _sparePairs.push_back(&_pairPool.emplace_back());
    FixturePair& pair = *_pairs.emplace_back(_sparePairs.back());
    _sparePairs.pop_back();
    pair = {.Fixtures = {&a, &b}, .IsTrigger = a.IsTrigger || b.IsTrigger};
    // MayMeet has made sure that one of them is convex; putting it first gives Overlaps the convex
    // shape it needs.
    if (!a.Shape.IsConvex()) std::swap(pair.Fixtures[0], pair.Fixtures[1]);
    pair.Colliders = {pair.Fixtures[0]->Owner, pair.Fixtures[1]->Owner};
    for (Fixture* fixture : pair.Fixtures) {
        fixture->Pairs.push_back(&pair);
        // What appears next to a sleeper may be inside it.
        if (fixture->Body && fixture->Body->Asleep && !pair.IsTrigger && !pair.Other(*fixture).IsMoving())
            fixture->Body->Wake();
    }
    // Makes HasChanged true for the new pair, even if neither fixture has moved in this step.
    a.MovedInStep = _step;
}

void Simulation::Part(FixturePair& pair) {
    for (Fixture* fixture : pair.Fixtures) std::erase(fixture->Pairs, &pair);
    for (Fixture* fixture : pair.Fixtures) {
        if (fixture->Body && pair.Touching && !pair.IsTrigger) fixture->Body->Wake();
    }
    _solver.Release(pair);
    pair.Fixtures = {};
    pair.Touching = false;
}

void Simulation::RecyclePairs() {
    std::erase_if(_pairs, [this](FixturePair* pair) {
        // A parted pair that is still marked as entered keeps its place until that mark is gone.
        if (!pair->HasParted() || pair->Entered) return false;
        _sparePairs.push_back(pair);
        return true;
    });
}

bool Simulation::HasChanged(const FixturePair& pair) const {
    return !pair.HasParted() && (pair.Fixtures[0]->MovedInStep == _step || pair.Fixtures[1]->MovedInStep == _step);
}

void Simulation::SolveContacts(float dt) {
    for (FixturePair* pair : _pairs) {
        if (!HasChanged(*pair)) continue;
        const auto [a, b] = pair->Fixtures;
        // Pairs last as long as the loose leaves meet, so small moves do not part and rejoin them.
        if (!Intersect(a->Leaf->volume, b->Leaf->volume)) {
            Part(*pair);
        } else if (!pair->IsTrigger) {
            _solver.FindContacts(*pair, dt);
            if (!pair->Manifold || pair->Manifold->getNumContacts() == 0) continue;
            // A sleeper is woken by whatever disturbs it, but not by a neighbour that is dozing off too.
            for (const auto& [sleeper, other] : {std::pair(a, b), std::pair(b, a)}) {
                const bool disturbed = other->IsMoving() && other->Body->IdleTime == 0;
                if (sleeper->Body && sleeper->Body->Asleep && disturbed) sleeper->Body->Wake();
            }
        }
    }
    // Waits until the contacts of the changed pairs are all found, and comes before the solver
    // takes them.
    for (const Body* body : _bodies) {
        if (!body->IsMoving()) continue;
        for (const Fixture* fixture : body->Fixtures) {
            if (fixture->Shape.IsRound()) ContactSolver::DropSeams(*fixture);
        }
    }
    for (FixturePair* pair : _pairs) {
        if (pair->HasParted() || pair->IsTrigger) continue;
        if (pair->Fixtures[0]->IsMoving() || pair->Fixtures[1]->IsMoving()) _solver.Add(*pair, dt);
    }
    _solver.Solve(SolverIterations, dt);
}

void Simulation::MoveBodies(float dt) {
    // All displacements are set before the first is shortened, because the sweeps compare a body's
    // motion with that of others.
    for (Body* body : _bodies) body->Displacement = body->IsMoving() ? body->Velocity * dt : Vector3();
    for (Body* body : _bodies) {
        if (body->IsMoving()) StopShortOfTunnelling(*body);
    }
    for (Body* body : _bodies) {
        body->HasMoved = body->IsMoving();
        if (!body->HasMoved) continue;
        body->Advance(dt);
        for (Fixture* fixture : body->Fixtures) {
            fixture->FollowBody();
            Refit(*fixture);
        }
    }
}

void Simulation::UpdateTriggers() {
    for (FixturePair* pair : _pairs) {
        if (!pair->IsTrigger || !HasChanged(*pair)) continue;
        const Fixture &a = *pair->Fixtures[0], &b = *pair->Fixtures[1];
        // Terrain skips the bounds test, because what lies buried below its bounds still overlaps.
        const bool overlaps =
            (b.Shape.GetKind() == Shape::Kind::Terrain || a.Bounds.Intersects(b.Bounds)) && a.Shape.Overlaps(b.Shape);
        // A fixture that shot through counts as touching for this step. At the next look Touching
        // is already set, so without an overlap it ends.
        pair->Touching = overlaps || (!pair->Touching && (PassedThrough(a, b) || PassedThrough(b, a)));
    }
}

}
