#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Follows a target's position, but not its rotation.
class SnapToPosition : public Component {
public:
    Ref<SceneObject> Target;
    Vector3 Offset;  ///< Along the world's axes.

    static void Describe(TypeBuilder<SnapToPosition>& type);

private:
    void LateUpdate() override;
};

}

namespace Corvantis::Orientation {

/// Keeps its object level, whatever its parent does.
class ParallelToGround : public Component {
    void LateUpdate() override { Host().LookAt(Host().Position() + Flattened(Host().Forward())); }
};

class SetRotationOnEnable : public Component {
public:
    Vector3 Rotation;  ///< World Euler angles.

    static void Describe(TypeBuilder<SetRotationOnEnable>& type);

private:
    void OnEnable() override { Host().SetEulerAngles(Rotation); }
};

class SetRotationOnUpdate : public Component {
public:
    Vector3 Rotation;  ///< World Euler angles.

    static void Describe(TypeBuilder<SetRotationOnUpdate>& type);

private:
    void LateUpdate() override { Host().SetEulerAngles(Rotation); }
};

}
