#pragma once

#include "framework/singleton/Singleton.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Environment {

class EnvironmentCamera;

/// Answers for the pollution of the level, as of the camera's latest read-back.
class EnvironmentManager : public Singleton::Singleton<EnvironmentManager> {
public:
    Ref<EnvironmentCamera> Camera;

    static void Describe(TypeBuilder<EnvironmentManager>& type);

    /// The level's.
    static Vector3 Size();
    static float GetElevationAt(Vector3 position);
    /// For what may run in a scene without a manager, where everything is clean.
    static EnvironmentState StateAt(Vector3 position);

    EnvironmentState GetStateAt(Vector3 position) const;
    EnvironmentState GetStateAt(const SceneObject& object) const { return GetStateAt(object.Position()); }
    /// Brings the next read-back forward to that many seconds from now.
    void RequestStateUpdate(float delay = 0);

private:
    void Awake() override { SetInstance(this); }
};

}
