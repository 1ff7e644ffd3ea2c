/*
 * Works out in each physics step what the feet rest on, and keeps the result until the next. The
 * terrain is compared by height first; only when the feet are off it does a ray or a sphere look
 * for something else, which StandOn judges. The public probes stand apart from this: they cast at
 * the moment of the call and change no stored state.
 */
#include "world/ground/Groundable.h"

#include "platform/physics/Rigidbody.h"
#include "world/ground/GroundUtil.h"
#include "world/liquids/LiquidManager.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Ground {

// Ahead of the movement that asks about the ground.
void Groundable::Describe(TypeBuilder<Groundable>& type) {
    type.Field("Feet", &Groundable::Feet)
        .Field("Body", &Groundable::Body)
        .Field("Origin", &Groundable::Origin)
        .Field("GroundedTolerance", &Groundable::GroundedTolerance)
        .Field("GroundedMaxSlope", &Groundable::GroundedMaxSlope)
        .Field("Mode", &Groundable::Mode)
        .Field("SpherecastRadius", &Groundable::SpherecastRadius)
        .Field("RaycastMaxDistance", &Groundable::RaycastMaxDistance)
        .Field("GroundMask", &Groundable::GroundMask)
        .Field("DefaultMask", &Groundable::DefaultMask)
        .Property("Grounded", &Groundable::Grounded)
        .Property("IsOnTerrain", &Groundable::IsOnTerrain)
        .Property("IsOnPlatform", &Groundable::IsOnPlatform)
        .Property("Elevation", &Groundable::Elevation)
        .Property("AltitudeAboveTerrain", &Groundable::AltitudeAboveTerrain)
        .Order(-10);
}

// PhysicsUpdate uses Feet and Origin unchecked, so they must be filled in before it runs. Body
// stays empty when no rigidbody is found.
void Groundable::Awake() {
    if (!Feet) Feet = Host();
    if (!Body) Body = GetComponentInChildren<Rigidbody>();
    if (!Origin) Origin = Host();
}

void Groundable::PhysicsUpdate() {
    const Vector3 feet = Feet->Position();
    _altitudeAboveTerrain = feet.y - Terrains::TerrainUtil::GetElevationAt(feet);
    _altitudeAboveLiquid = feet.y - Liquids::LiquidManager::LiquidLevel;
    // The absolute value lets feet sunk a little into the terrain count too: a tolerance of 0.25
    // accepts anything from 0.25 below to 0.25 above. Terrain within reach wins, and no probe is
    // cast then.
    _grounded = _isOnTerrain = std::abs(_altitudeAboveTerrain) <= GroundedTolerance;
    // Cleared in each step, so that a body left behind is not reported once the feet are on
    // terrain or in the air.
    _groundBody = nullptr;

    if (_isOnTerrain) {
        _groundPoint = feet - Direction::Up * _altitudeAboveTerrain;
        _groundNormal = Direction::Up;
        _groundSlope = 0;
    } else if (Mode == GroundDetectionMode::Raycast) {
        StandOn(RaycastToGround(), OriginToFeetDistance());
    } else if (Mode == GroundDetectionMode::Spherecast) {
        // The sphere's radius covers part of the way: with the origin 1 above the feet and a
        // radius of 0.4, its centre travels 0.6 to touch at foot height.
        StandOn(SpherecastToGround(), SpherecastToFeetDistance());
    }
    if (_grounded) _lastGroundedTime = Time::Now();
}

// A miss leaves `_grounded` false and the altitude as measured from the terrain.
void Groundable::StandOn(const std::optional<RaycastHit>& hit, float distanceToFeet) {
    if (!hit) return;
    _groundPoint = hit->Point;
    _groundNormal = hit->Normal;
    _groundSlope = Angle(Direction::Up, hit->Normal);
    // With the feet 1 below the origin, a hit at 1.1 gives an altitude of 0.1, and grounding
    // reaches to 1.25. Too steep a slope refuses the grounding, but the point, normal and altitude
    // are updated all the same.
    _altitudeAboveTerrain = hit->Distance - distanceToFeet;
    _grounded = hit->Distance <= distanceToFeet + GroundedTolerance && _groundSlope <= GroundedMaxSlope;
    if (_grounded) _groundBody = hit->Body;
}

std::optional<RaycastHit> Groundable::RaycastToGround() const {
    return HasGroundInDirection(Direction::Down, RaycastMaxDistance);
}

std::optional<RaycastHit> Groundable::SpherecastToGround() const {
    return Spherecast(Origin->Position(), Direction::Down, RaycastMaxDistance, GroundMask);
}

// Unlike the check in PhysicsUpdate it takes a surface of any slope, and it looks no further than
// the tolerance below the feet.
std::optional<RaycastHit> Groundable::IsAgainstGround() const {
    return HasGroundInDirection(Direction::Down, GroundRaycastDistance());
}

std::optional<RaycastHit> Groundable::HasGroundInFront() const {
    return HasGroundInDirection(Origin->Forward(), GroundRaycastDistance());
}

std::optional<RaycastHit> Groundable::HasGroundInDirection(Vector3 direction, float distance) const {
    return Raycast(direction, distance, GroundMask);
}

std::optional<RaycastHit> Groundable::HasGroundInDirectionFrom(const SceneObject& from, Vector3 direction,
                                                               float distance) const {
    return Raycast(from.Position(), direction, distance, GroundMask);
}

bool Groundable::RaycastToDefault(Vector3 direction, float distance) const {
    return Raycast(direction, distance, DefaultMask).has_value();
}

std::optional<RaycastHit> Groundable::Raycast(Vector3 direction, float distance, LayerMask mask) const {
    return Raycast(Origin->Position(), direction, distance, mask);
}

std::optional<RaycastHit> Groundable::Raycast(Vector3 position, Vector3 direction, float distance,
                                              LayerMask mask) const {
    return Physics::Raycast(position, direction, distance, mask, TriggerMode::Ignore);
}

std::optional<RaycastHit> Groundable::Spherecast(Vector3 position, Vector3 direction, float distance,
                                                 LayerMask mask) const {
    return Physics::SphereCast(position, SpherecastRadius, direction, distance, mask, TriggerMode::Ignore);
}

Vector3 Groundable::GetPointOnGround(Vector3 position) const {
    return GroundUtil::GetPointOnGround(position, GroundMask, TriggerMode::Include);
}

// The vertical part of the direction uses up distance too: along (3, 4, 0) for 10, the ground is
// sought 6 away, not 10.
Vector3 Groundable::GetPointOnGroundInDirection(Vector3 direction, float distance) const {
    return GetPointOnGround(Origin->Position() + Normalized(direction) * distance);
}

}
