#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Physical {

/// Blows bodies apart when it is enabled, shrinks each away once it lies low and still, and puts them all back when it
/// is disabled.
class ExplosiveFragmentation : public Component {
public:
    static constexpr float BodyRemovalThreshold = 1;  ///< A squared speed.
    static constexpr float BodyRemovalHeight = 5;     ///< In the world.

    std::vector<Ref<Rigidbody>> Bodies;  ///< Empty: the active ones on and below this object.
    Ref<SceneObject> Origin;             ///< Unset: this object.
    Vector3 Offset;                      ///< Along the world's axes.
    float Radius = 10;
    Vector2 Magnitude{100, 100};  ///< The range of the force.

    static void Describe(TypeBuilder<ExplosiveFragmentation>& type);

    void FreezeFragment(Ref<Rigidbody> body);

private:
    struct Fragment {
        Ref<Rigidbody> Body;
        Vector3 Position;  ///< The local pose that it was authored with.
        Quaternion Rotation;
        Vector3 Scale;
        bool IsRemoved = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void PhysicsUpdate() override { _isInFlight = true; }
    void Update() override;
    Routine Remove(Ref<Rigidbody> body);

    std::vector<Fragment> _fragments;
    bool _isInFlight = false;  ///< Until a step has applied the blast, every fragment looks as if it were at rest.
};

}
