#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Cameras {

class CameraTarget;

/// Sits on the main camera and finds the point that it looks at, which is the centre of the world for streaming,
/// hibernation, markers and sound.
class CameraController : public Singleton::Singleton<CameraController> {
public:
    using CameraTargetEvent = BindableEvent<Ref<CameraTarget>>;

    /// In the late update: after the cameras have moved, and before whatever follows the focus.
    static constexpr int Order = -10;

    Ref<SceneObject> Ears;  ///< The audio listener, which is kept near the focus.
    Vector3 EarOffset{0, 1, 0};
    LayerMask FocalPointLayerMask;
    CameraTargetEvent ActiveTargetAdded;
    CameraTargetEvent ActiveTargetRemoved;

    static void Describe(TypeBuilder<CameraController>& type);

    Ref<Corvantis::Camera> Camera() const { return _camera; }
    /// Where the middle of the view last met the focal layers.
    Vector3 Focus() const { return _focus; }
    /// Units a second.
    float FocusSpeed() const { return _focusSpeed; }
    float DistanceFromFocus(Vector3 position) const { return Distance(position, _focus); }
    float DistanceFromFocus(const SceneObject& object) const { return DistanceFromFocus(object.Position()); }

    /// A stick's directions are x for right and z for up the screen.
    Quaternion InputToWorldRotation() const { return AngleAxis(Host().EulerAngles().y, Direction::Up); }
    Quaternion WorldToInputRotation() const { return Inverse(InputToWorldRotation()); }
    /// These two change nothing in a scene without a controller.
    static Vector3 InputToWorld(Vector3 input) {
        return Instance() ? Instance()->InputToWorldRotation() * input : input;
    }
    static Vector3 WorldToInput(Vector3 world) {
        return Instance() ? Instance()->WorldToInputRotation() * world : world;
    }

    const std::vector<Ref<CameraTarget>>& Targets() const { return _targets; }
    void AddActiveTarget(Ref<CameraTarget> target);
    void RemoveActiveTarget(Ref<CameraTarget> target);

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Corvantis::Camera> _camera;
    std::vector<Ref<CameraTarget>> _targets;
    Vector3 _focus;
    float _focusSpeed = 0;
};

}
