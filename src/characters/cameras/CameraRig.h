#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class TargetGroup;
class VirtualCamera;
}

namespace Corvantis::Cameras {

/// Widens a creature's view as the things that it frames spread out.
class QuorvelCamera : public Component {
public:
    Ref<VirtualCamera> Camera;
    Ref<TargetGroup> Group;
    Curve FieldOfViewForDistance;  ///< Degrees, for the distance of the farthest member from the focus.
    float FieldOfViewSmoothTime = 1;

    static void Describe(TypeBuilder<QuorvelCamera>& type);

private:
    void LateUpdate() override;

    float _fieldOfViewSmoothVelocity = 0;
};

/// Switches its object off when play begins.
class InitialCameraController : public Component {
    void Start() override;
};

/// What the components that turn an object towards something share.
class LookAtBehaviour : public Component {
public:
    Ref<SceneObject> Transform;  ///< What turns. Unset: this object.
    bool UseRotationOffset = false;
    Vector3 RotationOffset;  ///< Degrees.

    static void Describe(TypeBuilder<LookAtBehaviour>& type);

protected:
    void TurnTowards(const SceneObject& target);
};

class LookAtCamera : public LookAtBehaviour {
    void LateUpdate() override;
};

class LookAtObject : public LookAtBehaviour {
public:
    Ref<SceneObject> Target;

    static void Describe(TypeBuilder<LookAtObject>& type);

    void Apply();

private:
    void LateUpdate() override { Apply(); }
};

class SnapToCameraFocus : public Component {
public:
    Vector3 Offset;
    bool OverrideHeight = false;
    float Height = 0;

    static void Describe(TypeBuilder<SnapToCameraFocus>& type);

private:
    void LateUpdate() override;
};

/// Frees the virtual camera beside it from what it looks at.
class DisableHardLookAtOnEnable : public Component {
    void OnEnable() override;
};

}
