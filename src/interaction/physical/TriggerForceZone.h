#pragma once

#include "interaction/physical/AuthoredPattern.h"
#include "platform/math/Curve.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Physical {

/// Lists the colliders inside its trigger that are on one of its layers or have one of its tags.
class TriggerOverlaps : public Component {
public:
    LayerMask IncludeMask;
    std::string IncludeTags;  ///< A regular expression.

    static void Describe(TypeBuilder<TriggerOverlaps>& type);

    /// In no order. It may hold some that are gone.
    const std::vector<Ref<Collider>>& Overlaps() const { return _overlaps; }
    bool IsIncluded(const Collider& collider);
    /// Drops those that are gone or inactive.
    void ValidateOverlaps();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    AuthoredPattern _includeTagsPattern;
    std::vector<Ref<Collider>> _overlaps;
};

/// Pushes the bodies inside its trigger: a conveyor, a current, an updraught.
class TriggerForceZone : public TriggerOverlaps {
public:
    Vector3 Force;  ///< Local.
    bool ApplyAngleVariation = false;
    Vector3 AngleVariation;               ///< Degrees about each axis, drawn for each body in each step.
    bool ApplyLateralAttraction = false;  ///< Towards the plane where the local x is 0.
    float LateralAttractionMagnitude = 0;
    Curve LateralAttractionForDistance;
    float SpeedLimit = 0;                    ///< A body that is faster along the force is left alone.
    bool ApplyForceAtTriggerHeight = false;  ///< Which also tips a body over.
    float ValidationInterval = 0.5f;         ///< Seconds of game time.
    bool ShowDebugInfo = false;

    static void Describe(TypeBuilder<TriggerForceZone>& type);

private:
    void PhysicsUpdate() override;
    void Push(Rigidbody& body);
    Vector3 LateralAttractionAt(Vector3 position) const;

    float _nextValidationTime = 0;
};

}
