#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "platform/physics/internal/Fixture.h"

namespace Corvantis {

/// Has Bullet find where solid fixtures touch, and the velocities that keep their bodies out of each other.
class ContactSolver {
public:
    ContactSolver();

    void FindContacts(FixturePair& pair, float dt);
    /// Forgets the contacts of a round fixture that are only seams in the ground it rests on.
    static void DropSeams(const Fixture& fixture);
    void Release(FixturePair& pair);

    /// Takes the pair's contacts into the next Solve.
    void Add(FixturePair& pair, float dt);
    /// Also tells each pair that was added whether, where and how fast it touches.
    void Solve(int32_t iterations, float dt);

private:
    void FindTerrainContacts(FixturePair& pair, float dt);
    const btCollisionObject* StandInFor(Fixture& fixture);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _settings;
    btManifoldArray _foundManifolds;

    std::deque<btRigidBody> _standInPool;
    std::vector<btCollisionObject*> _standIns;  ///< These two are indexed by Body::SolverSlot.
    std::vector<Body*> _bodies;
    std::vector<FixturePair*> _pairs;
    std::vector<btPersistentManifold*> _manifolds;
};

}
