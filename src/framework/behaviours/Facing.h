#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

class Rigidbody;

/// Turns its object towards a target, or else the way that a body is moving.
class Facing : public Component {
public:
    Ref<Corvantis::Rigidbody> Rigidbody;  ///< Unset: the nearest on or above this object.
    Ref<SceneObject> Target;
    Vector3 OffsetRotation;     ///< Euler angles, for a model that does not point along z.
    int32_t FrameInterval = 5;  ///< It turns only once in this many frames.
    float SmoothTime = 0.5f;    ///< Seconds.

    static void Describe(TypeBuilder<Facing>& type);

    /// Straight ahead while the body is nearly still, or the target very near.
    Vector3 GetFacingDirection() const;

protected:
    void Start() override;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Turn();

    Vector3 _direction;
    Vector3 _directionVelocity;
    int32_t _frame = 0;
    float _smoothTime = 0;
    Quaternion _offset;
};

}
