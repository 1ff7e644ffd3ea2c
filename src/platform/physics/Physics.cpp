/*
 * Answers ray, sphere and overlap queries against the colliders of the scene. A query brings the
 * simulation up to date through Synchronized, searches its tree for nearby fixtures, filters them
 * by layer and trigger mode, and only then tests the exact shape. Raycast and Linecast end in
 * SphereCast; the overlap queries share VisitOverlaps and differ in what their visitor does and
 * when it stops. Gravity and the solver setting need no such update and use Unsynchronized.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Corvantis::Physics {

namespace {

class Filter {
public:
    // Default is resolved here, once for each query, so a filter keeps one answer throughout its
    // search.
    Filter(LayerMask mask, TriggerMode triggers)
        : _mask(mask),
          _includesTriggers(triggers == TriggerMode::Default ? Service<PhysicsWorld>().QueriesHitTriggers()
                                                             : triggers == TriggerMode::Include) {}

    bool Admits(const Fixture& fixture) const {
        return _mask.Contains(fixture.Layer) && (_includesTriggers || !fixture.IsTrigger);
    }

private:
    LayerMask _mask;
    bool _includesTriggers;
};

/// Visits colliders until the visitor returns true, and says whether it did.
template <class Visit>
bool VisitOverlaps(Vector3 center, float radius, Filter filter, Visit visit) {
    if (!AcceptForPhysics(center, "sphere centre")) return false;
    bool done = false;
    Service<PhysicsWorld>().Synchronized().Tree().SearchBox(
        center - radius, center + radius, [&](const Fixture& fixture) {
            // The tree finds what meets the sphere's box, whose corners reach beyond the sphere,
            // hence the exact test. The search itself is not cut short, so `done` must silence the
            // remaining fixtures; without it OverlapSphere would write past its full buffer.
            if (!done && filter.Admits(fixture) && fixture.Shape.OverlapsSphere(center, radius))
                done = visit(fixture.Owner);
        });
    return done;
}

}

Vector3 Gravity() {
    return Service<PhysicsWorld>().Unsynchronized().Gravity;
}

void SetSolverIterations(int32_t count) {
    // Zero and negative counts become 1.
    Service<PhysicsWorld>().Unsynchronized().SolverIterations = std::max(count, 1);
}

int32_t SolverIterations() {
    return Service<PhysicsWorld>().Unsynchronized().SolverIterations;
}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                  TriggerMode triggers) {
    return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, LayerMask mask, TriggerMode triggers) {
    // The length of the line is the limit, so nothing beyond `end` is hit.
    return Raycast(start, end - start, Distance(start, end), mask, triggers);
}

std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                                     TriggerMode triggers) {
    const std::optional<Ray> ray = AcceptRay(origin, direction);
    // Written as negations so that NaN is refused along with negative values.
    if (!ray || !(maxDistance >= 0) || !(radius >= 0)) return std::nullopt;

    const Filter filter(mask, triggers);
    const Fixture* nearest = nullptr;
    // Its distance is the limit of the search and shrinks with each hit. After a hit at 7 out of
    // 100, boxes and shapes are tried only up to 7, so the last hit kept is the nearest.
    SurfacePoint point{.Distance = maxDistance};
    // Boxes grow by the radius on all sides, which lets the path of the sphere's centre stand for
    // the whole sphere.
    Service<PhysicsWorld>().Synchronized().Tree().Search(
        [&](Vector3 min, Vector3 max) { return ClipRay(*ray, point.Distance, min - radius, max + radius).has_value(); },
        [&](const Fixture& fixture) {
            if (!filter.Admits(fixture)) return;
            if (const auto hit = fixture.Shape.Cast(*ray, radius, point.Distance)) {
                nearest = &fixture;
                point = *hit;
            }
        });
    if (!nearest) return std::nullopt;
    return MakeHit(*nearest->Owner, point);
}

std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask,
                                       TriggerMode triggers) {
    // The visitor stores before it compares the count, so an empty buffer has to be turned away
    // here.
    if (buffer.empty()) return buffer;
    size_t count = 0;
    VisitOverlaps(center, radius, {mask, triggers}, [&](Ref<Collider> collider) {
        buffer[count++] = collider;
        return count == buffer.size();
    });
    return buffer.first(count);
}

void OverlapSphereAll(Vector3 center, float radius, std::vector<Ref<Collider>>& found, LayerMask mask,
                      TriggerMode triggers) {
    found.clear();
    VisitOverlaps(center, radius, {mask, triggers}, [&](Ref<Collider> collider) {
        found.push_back(collider);
        // Never asks to stop, so all overlaps are gathered.
        return false;
    });
}

bool CheckSphere(Vector3 center, float radius, LayerMask mask, TriggerMode triggers) {
    // The first admitted overlap settles the answer.
    return VisitOverlaps(center, radius, {mask, triggers}, [](Ref<Collider>) { return true; });
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Service<PhysicsWorld>().SetIgnored(a, b, ignore);
}

}
