#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace Corvantis::Ground {

/// How to look for ground other than the terrain.
enum class GroundDetectionMode { Raycast, Spherecast, TerrainOnly };

/// Knows, as of the latest physics step, whether its object stands on something, and probes the ground around it.
class Groundable : public Component {
public:
    Ref<SceneObject> Feet;    ///< Its height is the object's. Unset: this object.
    Ref<Rigidbody> Body;      ///< For its users. Unset: the first on this object or below it.
    Ref<SceneObject> Origin;  ///< Where probes start; its local y is the way to the feet. Unset: this object.
    float GroundedTolerance = 0.25f;
    float GroundedMaxSlope = 45;  ///< Degrees. The terrain's own slope is never measured.
    GroundDetectionMode Mode = GroundDetectionMode::Raycast;
    float SpherecastRadius = 0.4f;
    float RaycastMaxDistance = 100;
    LayerMask GroundMask;
    LayerMask DefaultMask;  ///< For RaycastToDefault.

    static void Describe(TypeBuilder<Groundable>& type);

    bool Grounded() const { return _grounded; }
    bool IsOnTerrain() const { return _isOnTerrain; }
    bool IsOnPlatform() const { return _grounded && !_isOnTerrain; }
    float TimeSinceGrounded() const { return Time::Now() - _lastGroundedTime; }
    /// These three keep their values while nothing is found below.
    Vector3 GroundPoint() const { return _groundPoint; }
    Vector3 GroundNormal() const { return _groundNormal; }
    float GroundSlope() const { return _groundSlope; }
    /// The moving body that it stands on.
    Ref<Rigidbody> GroundBody() const { return _groundBody; }
    /// Or above whatever else the probe has met.
    float AltitudeAboveTerrain() const { return _altitudeAboveTerrain; }
    float AltitudeAboveLiquid() const { return _altitudeAboveLiquid; }
    float Elevation() const { return Feet->Position().y; }
    Vector3 Up() const { return Direction::Up; }

    float OriginToFeetDistance() const { return Origin->LocalPosition().y; }
    float GroundRaycastDistance() const { return OriginToFeetDistance() + GroundedTolerance; }
    float SpherecastToFeetDistance() const { return OriginToFeetDistance() - SpherecastRadius; }
    float GroundSpherecastDistance() const { return SpherecastToFeetDistance() + GroundedTolerance; }

    // Casts ignore triggers, and start at the origin unless told otherwise.
    std::optional<RaycastHit> RaycastToGround() const;
    std::optional<RaycastHit> SpherecastToGround() const;
    std::optional<RaycastHit> IsAgainstGround() const;
    std::optional<RaycastHit> HasGroundInFront() const;
    std::optional<RaycastHit> HasGroundInDirection(Vector3 direction, float distance) const;
    std::optional<RaycastHit> HasGroundInDirectionFrom(const SceneObject& from, Vector3 direction,
                                                       float distance) const;
    bool RaycastToDefault(Vector3 direction, float distance) const;
    std::optional<RaycastHit> Raycast(Vector3 direction, float distance, LayerMask mask) const;
    std::optional<RaycastHit> Raycast(Vector3 position, Vector3 direction, float distance, LayerMask mask) const;
    std::optional<RaycastHit> Spherecast(Vector3 position, Vector3 direction, float distance, LayerMask mask) const;

    // These look down from high above, and include triggers. Without ground they give the point in question.
    Vector3 GetPointOnGround(Vector3 position) const;
    float GetElevationAt(Vector3 position) const { return GetPointOnGround(position).y; }
    Vector3 GetPointOnGroundInDirection(Vector3 direction, float distance) const;
    float GetElevationInDirection(Vector3 direction, float distance) const {
        return GetPointOnGroundInDirection(direction, distance).y;
    }

private:
    void Awake() override;
    void PhysicsUpdate() override;
    void StandOn(const std::optional<RaycastHit>& hit, float distanceToFeet);

    bool _grounded = false;
    bool _isOnTerrain = false;
    Vector3 _groundPoint;
    Vector3 _groundNormal;
    float _groundSlope = 0;
    float _altitudeAboveTerrain = 0;
    float _altitudeAboveLiquid = 0;
    Ref<Rigidbody> _groundBody;
    float _lastGroundedTime = 0;
};

}
