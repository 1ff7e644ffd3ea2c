/*
 * Gives a fixture its leaf when its bounds first arrive, and moves that leaf only once the bounds
 * have nearly outgrown it. A withdrawn fixture's leaf waits far below the world until new bounds
 * fetch it back.
 */
#include "platform/physics/internal/FixtureTree.h"

namespace Corvantis {

namespace {

constexpr float Slack = 0.05f;
constexpr float BodySlack = 0.25f;
constexpr float ParkingDepth = -1e5f;

btDbvtVolume VolumeOf(Vector3 center, Vector3 extents) {
    return btDbvtVolume::FromCE(ToBullet(center), ToBullet(extents));
}

}

bool FixtureTree::Cover(Fixture& fixture, const Bounds& bounds) {
    const float slack = fixture.Body ? BodySlack : 0;
    btDbvtVolume loose = VolumeOf(bounds.Center, bounds.Extents + (Slack + slack));
    if (!fixture.Leaf) {
        fixture.Leaf = _tree.insert(loose, &fixture);
        ++_arrivals;
        return true;
    }
    // A fixture with a body has 0.3 to spare on each side, so its leaf stays put until about 0.275
    // of that is used up.
    if (fixture.Leaf->volume.Contain(VolumeOf(bounds.Center, bounds.Extents + Slack / 2))) return false;
    _tree.update(fixture.Leaf, loose);
    return true;
}

void FixtureTree::Park(Fixture& fixture) {
    // Scattered, because leaves on one spot would hang from each other in a chain.
    const uint32_t spot = ++_parkings * 2654435761u;
    btDbvtVolume volume = VolumeOf(Vector3(spot >> 24, ParkingDepth, (spot >> 16) & 255), {});
    _tree.update(fixture.Leaf, volume);
}

void FixtureTree::Remove(Fixture& fixture) {
    if (fixture.Leaf) _tree.remove(std::exchange(fixture.Leaf, nullptr));
}

void FixtureTree::Rebalance() {
    constexpr int32_t FewLeaves = 64;
    constexpr int SmallestSplit = 4;
    // With 200 leaves, this waits for 164 insertions.
    if (_arrivals < FewLeaves + _tree.m_leaves / 2) return;
    _tree.optimizeTopDown(SmallestSplit);
    _arrivals = 0;
}

}
