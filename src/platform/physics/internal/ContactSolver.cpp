#include "platform/physics/internal/ContactSolver.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace Corvantis {

namespace {

/// Surfaces nearer than this count as touching.
constexpr float TouchDistance = 0.01f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float SlowestBounce = 2;
/// Below this, static friction holds.
constexpr float SlowestSlide = 0.02f;

float Combine(float a, float b, SurfaceCombine way) {
    // For 0.6 and 0.2 the average is 0.4, the minimum 0.2, the product 0.12 and the maximum 0.6.
    switch (way) {
        case SurfaceCombine::Minimum: return std::min(a, b);
        case SurfaceCombine::Multiply: return a * b;
        case SurfaceCombine::Maximum: return std::max(a, b);
        default: return (a + b) / 2;
    }
}

/// How the fixture's material at a point moved when the step began.
Vector3 PreviousVelocityAt(const Fixture& fixture, Vector3 point) {
    if (!fixture.IsMoving()) return {};
    const Body& body = *fixture.Body;
    return body.PreviousVelocity + Cross(body.PreviousAngularVelocity, point - body.Center());
}

Vector3 PreviousVelocityOf(const Fixture& fixture) {
    return fixture.IsMoving() ? fixture.Body->PreviousVelocity : Vector3();
}

/// The two ends of a capsule lying on a ridge are not each other's seams, nor are two contacts with one flat face.
bool IsSeamOfRound(const SurfacePoint& contact, const SurfacePoint& nearer, float radius) {
    // The limit on the dot product treats normals less than about a quarter of a degree apart as
    // one flat face.
    return Distance(contact.Point, nearer.Point) < radius && Dot(contact.Normal, nearer.Normal) < 0.99999f &&
           IsSeam(contact, nearer);
}

/// A contact as a point on the surface that `fixture` touches.
SurfacePoint SeenFrom(const Fixture& fixture, const FixturePair& pair, int index) {
    const btManifoldPoint& point = pair.Manifold->getContactPoint(index);
    const Vector3 normal = FromBullet(point.m_normalWorldOnB);
    // Bullet's normal points from the second object to the first. Turning it for the second side
    // makes it point towards `fixture` in either case.
    if (pair.Fixtures[0] == &fixture) return {FromBullet(point.m_positionWorldOnB), normal, point.m_distance1};
    return {FromBullet(point.m_positionWorldOnA), -normal, point.m_distance1};
}

/// Bullet lets a contact replace any other close to it, even a nearer one that the triangle next door has just given.
class NearestFirstResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        const SurfacePoint contact{FromBullet(point), FromBullet(normal), distance};
        // The nearest contact so far is the measure for those that follow. One passed on earlier
        // is not withdrawn here when a nearer one turns up; DropSeams can still remove it.
        if (!_nearest || distance < _nearest->Distance) {
            _nearest = contact;
        } else if (IsSeamOfRound(contact, *_nearest, getBody0Wrap()->getCollisionShape()->getMargin())) {
            return;
        }
        btManifoldResult::addContactPoint(normal, point, distance);
    }

private:
    std::optional<SurfacePoint> _nearest;
};

void RecordTouch(FixturePair& pair) {
    Collision& contact = pair.Contact;
    contact.ContactCount = 0;
    for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        // A point across a wider gap counts only if the solver had to push there, as when a fast
        // fall was stopped just above the ground.
        if (point.m_distance1 > TouchDistance && point.m_appliedImpulse <= 0) continue;
        contact.Points[contact.ContactCount++] = {FromBullet(point.m_positionWorldOnB),
                                                  FromBullet(point.m_normalWorldOnB)};
    }
    pair.Touching = contact.ContactCount > 0;
    // Uses the speeds from before the impact, which the solver has since changed. A first body
    // falling at (0, -5, 0) onto resting ground gives (0, 5, 0).
    contact.RelativeVelocity = PreviousVelocityOf(*pair.Fixtures[1]) - PreviousVelocityOf(*pair.Fixtures[0]);
}

}

ContactSolver::ContactSolver() {
    _settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // The same limit as in Add, so the solver does not drop a bounce that Add has allowed, or the
    // other way round.
    _settings.m_restitutionVelocityThreshold = SlowestBounce;
    // Overlaps are undone by moving bodies, never by speeding them up: things spawned inside each other stay calm.
    _settings.m_splitImpulsePenetrationThreshold = 0;
    // About half of an overlap is undone in each step, which is gentler than pushing it all out at
    // once.
    _settings.m_erp2 = 0.5f;
    // An overlap of up to this much is left alone, so resting bodies keep their contacts instead
    // of being pushed clear.
    _settings.m_linearSlop = 0.001f;
    // Lets the solver stop before its last iteration once the remaining error is this small.
    _settings.m_leastSquaresResidualThreshold = 1e-8f;
}

void ContactSolver::FindContacts(FixturePair& pair, float dt) {
    Fixture &a = *pair.Fixtures[0], &b = *pair.Fixtures[1];
    if (b.Shape.GetKind() == Shape::Kind::Terrain) return FindTerrainContacts(pair, dt);

    // The margin of 0.02 keeps pairs that are just about to touch. For the rest the old contacts
    // must go, or Add would take them for current ones.
    if (!Bounds{a.Bounds.Center, a.Bounds.Extents + 2 * TouchDistance}.Intersects(b.Bounds)) {
        if (pair.Manifold) pair.Manifold->clearManifold();
        return;
    }
    const btCollisionObjectWrapper first(nullptr, &a.Shape.ForBullet(), &a.Object, a.Object.getWorldTransform(), -1,
                                         -1);
    const btCollisionObjectWrapper second(nullptr, &b.Shape.ForBullet(), &b.Object, b.Object.getWorldTransform(), -1,
                                          -1);
    // The algorithm is made once and stays with the pair, as it holds the manifold in which
    // contacts last from step to step.
    if (!pair.Algorithm)
        pair.Algorithm = _dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    NearestFirstResult result(&first, &second);
    pair.Algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);

    // The manifold belongs to the algorithm and stays the same, so it is looked up only until one
    // is found.
    if (pair.Manifold) return;
    _foundManifolds.resizeNoInitialize(0);
    pair.Algorithm->getAllContactManifolds(_foundManifolds);
    if (_foundManifolds.size() > 0) pair.Manifold = _foundManifolds[0];
}

void ContactSolver::FindTerrainContacts(FixturePair& pair, float dt) {
    Fixture &a = *pair.Fixtures[0], &terrain = *pair.Fixtures[1];
    // No Bullet algorithm takes part here, so the pair gets its manifold straight from the
    // dispatcher, and Release must hand it back the same way.
    if (!pair.Manifold) pair.Manifold = _dispatcher.getNewManifold(&a.Object, &terrain.Object);
    btPersistentManifold& manifold = *pair.Manifold;

    // Ground that the step is about to reach counts too, so a fall ends on the surface and not below it.
    constexpr float LongestReach = 2;
    const float speed = a.IsMoving() ? Length(a.Body->Velocity) : 0;
    std::array<SurfacePoint, MANIFOLD_CACHE_SIZE> contacts;
    // With speed 30 and a dt of 0.02 the reach is 0.02 + 0.6 = 0.62; at speed 150 it would be 3.02
    // and is cut to 2.
    const int count =
        a.Shape.FindTerrainContacts(terrain.Shape, std::min(2 * TouchDistance + speed * dt, LongestReach), contacts);

    // Has to be read before the count is overwritten. Contacts are matched by index alone, so
    // their old impulses are kept only while their number stays the same.
    const bool unchanged = count == manifold.getNumContacts();
    manifold.setNumContacts(count);
    for (int i = 0; i < count; ++i) {
        const auto& [position, normal, distance] = contacts[i];
        btManifoldPoint& point = manifold.getContactPoint(i);
        const float lastImpulse = unchanged ? point.m_appliedImpulse : 0;
        // This replaces the whole point, which is why the impulse was saved above. It goes back in
        // below to give the solver a good first guess.
        point = btManifoldPoint({0, 0, 0}, {0, 0, 0}, ToBullet(normal), distance);
        // An overlap has a negative distance: at -0.05 with the normal pointing up, the point on
        // the shape lies 0.05 below the ground.
        point.m_positionWorldOnA = ToBullet(position + normal * distance);
        point.m_positionWorldOnB = ToBullet(position);
        point.m_appliedImpulse = lastImpulse;
    }
}

void ContactSolver::DropSeams(const Fixture& fixture) {
    const auto isGround = [&](const FixturePair* pair) { return pair->Manifold && !pair->Other(fixture).IsMoving(); };
    const auto isHidden = [&](const SurfacePoint& contact) {
        // Looks through all pairs of the fixture, because a seam may run between two separate
        // colliders as well as inside one.
        for (const FixturePair* pair : fixture.Pairs) {
            for (int i = 0; isGround(pair) && i < pair->Manifold->getNumContacts(); ++i) {
                const SurfacePoint other = SeenFrom(fixture, *pair, i);
                // The comparison is strict, so a contact never hides itself, and of two equally
                // near ones neither hides the other.
                if (other.Distance < contact.Distance && IsSeamOfRound(contact, other, fixture.Shape.InnerRadius()))
                    return true;
            }
        }
        return false;
    };
    for (const FixturePair* pair : fixture.Pairs) {
        if (!isGround(pair)) continue;
        // Runs backwards because Bullet fills the place of a removed point with the last one,
        // which has been checked by then.
        for (int i = pair->Manifold->getNumContacts() - 1; i >= 0; --i) {
            if (isHidden(SeenFrom(fixture, *pair, i))) pair->Manifold->removeContactPoint(i);
        }
    }
}

void ContactSolver::Release(FixturePair& pair) {
    if (pair.Algorithm) {
        // The memory came from the dispatcher, so the destructor is called by hand. It also gives
        // back the algorithm's manifold, which must not be released a second time below.
        pair.Algorithm->~btCollisionAlgorithm();
        _dispatcher.freeCollisionAlgorithm(pair.Algorithm);
    } else if (pair.Manifold) {
        _dispatcher.releaseManifold(pair.Manifold);
    }
    pair.Algorithm = nullptr;
    pair.Manifold = nullptr;
}

void ContactSolver::Add(FixturePair& pair, float dt) {
    if (!pair.Manifold || pair.Manifold->getNumContacts() == 0) {
        // Solve sets Touching only for pairs on its list, and this one does not get there.
        pair.Touching = false;
        return;
    }
    Fixture &a = *pair.Fixtures[0], &b = *pair.Fixtures[1];
    // The later value in the enum wins: Average against Multiply gives Multiply.
    const SurfaceCombine friction = std::max(a.Surface.FrictionCombine, b.Surface.FrictionCombine);
    const float bounciness =
        Combine(a.Surface.Bounciness, b.Surface.Bounciness, std::max(a.Surface.BounceCombine, b.Surface.BounceCombine));

    for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        const Vector3 position = FromBullet(point.m_positionWorldOnA), normal = FromBullet(point.m_normalWorldOnB);
        const Vector3 velocity = PreviousVelocityAt(a, position) - PreviousVelocityAt(b, position);
        // Positive while the two close in. A velocity of (3, -4, 0) against an upward normal gives
        // an approach of 4 and leaves a slide of (3, 0, 0), so dynamic friction applies.
        const float approach = -Dot(velocity, normal);
        const bool sliding = Length(velocity + normal * approach) > SlowestSlide;
        point.m_combinedFriction = sliding ? Combine(a.Surface.DynamicFriction, b.Surface.DynamicFriction, friction)
                                           : Combine(a.Surface.StaticFriction, b.Surface.StaticFriction, friction);

        // The solver would take the closing of a gap out of the rebound, so a bounce happens where the body is.
        const bool bounces = bounciness > 0 && approach > SlowestBounce && approach * dt >= point.m_distance1;
        // At an approach of 5 and a dt of 0.02 the step covers 0.1: a gap of 0.08 bounces now, one
        // of 0.3 waits for a later step.
        point.m_combinedRestitution = bounces ? bounciness : 0;
        // With the gap replaced by at least the slop's depth, the solver finds nothing left to
        // close and gives the full rebound.
        if (bounces) point.m_distance1 = std::min(point.m_distance1, -_settings.m_linearSlop);
    }

    // Contacts are found between fixtures but solved between bodies.
    pair.Manifold->setBodies(StandInFor(a), StandInFor(b));
    _pairs.push_back(&pair);
    _manifolds.push_back(pair.Manifold);
}

const btCollisionObject* ContactSolver::StandInFor(Fixture& fixture) {
    // Not being a btRigidBody, the object enters the solver as something that no impulse can move.
    if (!fixture.IsMoving()) return &fixture.Object;

    Body& body = *fixture.Body;
    if (body.SolverSlot < 0) {
        // The pool has to be a deque: _standIns points into it, and growing at the end leaves
        // those addresses valid.
        if (_standInPool.size() == _bodies.size()) _standInPool.emplace_back(1, nullptr, nullptr).setFlags(0);
        btRigidBody& standIn = _standInPool[_bodies.size()];
        // Bullet takes an inertia of zero to mean that nothing can turn the body, which is how
        // FreezeRotation is kept.
        standIn.setMassProps(body.Mass, ToBullet(body.FreezeRotation ? Vector3() : body.Inertia * body.Mass));
        // Comes after the mass, since Bullet derives the inertia in world axes here from the
        // values just set.
        standIn.setCenterOfMassTransform(ToBullet(body.Center(), body.Rotation));
        standIn.setLinearVelocity(ToBullet(body.Velocity));
        standIn.setAngularVelocity(ToBullet(body.AngularVelocity));
        body.SolverSlot = static_cast<int32_t>(_bodies.size());
        _bodies.push_back(&body);
        _standIns.push_back(&standIn);
    }
    return _standIns[body.SolverSlot];
}

void ContactSolver::Solve(int32_t iterations, float dt) {
    if (_pairs.empty()) return;
    _settings.m_numIterations = iterations;
    _settings.m_timeStep = dt;
    _solver.solveGroup(_standIns.data(), static_cast<int>(_standIns.size()), _manifolds.data(),
                       static_cast<int>(_manifolds.size()), nullptr, 0, _settings, nullptr, &_dispatcher);

    for (FixturePair* pair : _pairs) {
        pair->Manifold->setBodies(&pair->Fixtures[0]->Object, &pair->Fixtures[1]->Object);
        RecordTouch(*pair);
    }
    for (Body* body : _bodies) {
        // Reading the slot also frees it, so the next Add sets the body up afresh.
        const btRigidBody& standIn = _standInPool[std::exchange(body->SolverSlot, -1)];
        body->Velocity = FromBullet(standIn.getLinearVelocity());
        body->AngularVelocity = FromBullet(standIn.getAngularVelocity());

        // The solver has also pushed the body out of whatever it overlapped.
        const Vector3 center = FromBullet(standIn.getCenterOfMassPosition());
        // An unmoved body keeps its exact pose, where going through Bullet and back would let
        // rounding creep in.
        if (center == body->Center()) continue;
        const btQuaternion rotation = standIn.getOrientation();
        if (!body->FreezeRotation) body->Rotation = Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z());
        // Needs the new rotation, hence the order. Position is the body's origin and not its
        // centre: without rotation, a centre at (0, 5, 0) and a LocalCenter of (0, 1, 0) give (0,
        // 4, 0).
        body->Position = center - body->Rotation * body->LocalCenter;
    }
    _pairs.clear();
    _manifolds.clear();
    _bodies.clear();
    _standIns.clear();
}

}
