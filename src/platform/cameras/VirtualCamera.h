#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Where a camera stands and how much it takes in.
struct CameraShot {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 40;
};

/// A place that the real camera can be sent to by its CameraDirector. It moves and turns its own object; without
/// targets it simply is where that object is. Each time it is enabled it starts right at its targets.
class VirtualCamera : public Component {
public:
    float FieldOfView = 40;          ///< Vertical, in degrees.
    std::optional<float> BlendTime;  ///< Seconds for the view to arrive here; 0 cuts. Unset: the director's.

    Ref<SceneObject> Follow;
    Vector3 FollowOffset;   ///< Along the world's axes.
    Vector3 FollowDamping;  ///< For each axis, how many seconds it trails behind a steadily moving target.

    Ref<SceneObject> LookAt;
    Vector3 LookAtOffset;
    bool HardLookAt = true;      ///< Keeps the target exactly in the middle.
    float LookAtDamping = 0.3f;  ///< Otherwise the aim trails by this many seconds.
    /// Held while there is nothing to look at, however the parent turns.
    std::optional<Quaternion> FixedRotation;

    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The highest is shown; among equals, the one that was enabled or given its priority last.
    int32_t Priority() const { return _priority; }
    void SetPriority(int32_t priority);
    bool Outranks(const VirtualCamera& other) const;

    CameraShot Shot() const { return {Host().Position(), Host().Rotation(), FieldOfView}; }

private:
    /// A point that trails another.
    class Trailer {
    public:
        Vector3 Pursue(Vector3 target, Vector3 damping, float dt);
        void Reset() { _lastTarget.reset(); }

    private:
        std::optional<Vector3> _lastTarget;
        Vector3 _lag;
    };

    void OnEnable() override;
    void LateUpdate() override;

    int32_t _priority = 10;
    uint64_t _turn = 0;
    Trailer _position, _aim;
};

}
