#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/internal/Fixture.h"

namespace Corvantis {

/// Finds the fixtures in a region. Each has a leaf somewhat larger than itself, so small moves cost nothing.
class FixtureTree {
public:
    /// Makes the fixture's leaf hold the bounds. True when it had to change.
    bool Cover(Fixture& fixture, const Bounds& bounds);
    /// Moves the leaf out of the world. Unlike removing it, this lets a pooled object come back without allocating.
    void Park(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// To be called now and then: leaves that arrive in rows, as a level's do, make a lopsided tree.
    void Rebalance();

    /// Visits the fixtures in the world whose leaves pass `reaches(min, max)`, in an order that repeats between runs.
    template <class Reaches, class Visit>
    void Search(Reaches reaches, Visit visit) const {
        if (_tree.m_root) Search(*_tree.m_root, reaches, visit);
    }

    template <class Visit>
    void SearchBox(Vector3 min, Vector3 max, Visit visit) const {
        Search(
            [&](Vector3 low, Vector3 high) {
                return low.x <= max.x && high.x >= min.x && low.z <= max.z && high.z >= min.z && low.y <= max.y &&
                       high.y >= min.y;
            },
            visit);
    }

private:
    template <class Reaches, class Visit>
    static void Search(const btDbvtNode& node, Reaches& reaches, Visit& visit) {
        if (!reaches(FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs()))) return;
        if (node.isinternal()) {
            Search(*node.childs[0], reaches, visit);
            Search(*node.childs[1], reaches, visit);
        } else if (Fixture& fixture = *static_cast<Fixture*>(node.data); fixture.InWorld) {
            visit(fixture);
        }
    }

    btDbvt _tree;
    int32_t _arrivals = 0;  ///< Since the last rebuild.
    uint32_t _parkings = 0;
};

}
