#pragma once

#include "platform/physics/internal/ContactSolver.h"
#include "platform/physics/internal/FixtureTree.h"

namespace Corvantis {

/// Moves bodies and finds out which fixtures touch. It takes the place of Bullet's own world, which visits every
/// static object in every step, allocates for each that arrives and has one layer and material for a whole body.
/// Here the cost of a step depends only on what moves.
class Simulation {
public:
    Vector3 Gravity{0, -9.81f, 0};
    int32_t SolverIterations = 6;
    std::array<uint32_t, 32> LayerMatrix;  ///< For each layer, a bit for each layer that it meets.

    Simulation();
    ~Simulation();

    void Add(Body& body);
    void Remove(Body& body);

    /// Brings the fixture into the world, or tells the world that its shape or pose was changed from outside.
    void Place(Fixture& fixture);
    /// Takes it out of the world, for now.
    void Withdraw(Fixture& fixture);
    /// To be called before a fixture's memory goes.
    void Forget(Fixture& fixture);
    /// To be called when the rules of what the fixture may meet have changed.
    void Refilter(Fixture& fixture);

    void Step(float dt);

    const FixtureTree& Tree() const { return _tree; }
    /// From the oldest to the newest. Only a step changes this list.
    std::span<FixturePair* const> Pairs() const { return _pairs; }

private:
    void Refit(Fixture& fixture);
    void SeekPairs(Fixture& fixture);
    bool MayMeet(const Fixture& a, const Fixture& b) const;
    void FindPairs();
    void Join(Fixture& a, Fixture& b);
    void Part(FixturePair& pair);
    void RecyclePairs();
    bool HasChanged(const FixturePair& pair) const;

    void SolveContacts(float dt);
    void MoveBodies(float dt);
    void UpdateTriggers();

    FixtureTree _tree;
    ContactSolver _solver;
    std::vector<Body*> _bodies;
    std::vector<Fixture*> _seeking;
    std::deque<FixturePair> _pairPool;
    std::vector<FixturePair*> _sparePairs;
    std::vector<FixturePair*> _pairs;
    uint32_t _step = 1;  ///< The number of the running or, between two, the next step.
};

}
