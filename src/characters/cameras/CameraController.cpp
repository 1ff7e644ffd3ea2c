/*
 * Casts a ray along the view in each late update, stores where it lands as the focus, and places
 * the listener and works out the focus speed from that. It also keeps the list of active camera
 * targets. Each change to the list is made before its event is raised, so handlers that read
 * Targets() see the new state.
 */
#include "characters/cameras/CameraController.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Corvantis::Cameras {

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Order(Order)
        .Field("Ears", &CameraController::Ears)
        .Field("EarOffset", &CameraController::EarOffset)
        .Field("FocalPointLayerMask", &CameraController::FocalPointLayerMask)
        .Field("ActiveTargetAdded", &CameraController::ActiveTargetAdded)
        .Field("ActiveTargetRemoved", &CameraController::ActiveTargetRemoved)
        .Property("Focus", &CameraController::Focus)
        .Property("FocusSpeed", &CameraController::FocusSpeed);
}

void CameraController::Awake() {
    SetInstance(this);
    _camera = GetComponent<Corvantis::Camera>();
}

void CameraController::LateUpdate() {
    const Vector3 previous = _focus;
    // A ray that meets nothing leaves the last focus standing.
    if (const auto hit = Physics::Raycast(Host().Position(), Host().Forward(), Infinity, FocalPointLayerMask))
        _focus = hit->Point;
    if (Ears) Ears->SetPosition(_focus + EarOffset);
    // The divisor is at least 1/60, which rules out dividing by a zero time step and understates
    // shorter frames: 0.1 units in 1/120 s reads as 6 a second, not 12.
    _focusSpeed = Distance(_focus, previous) / std::max(Time::Delta(), 1.0f / 60);
}

void CameraController::AddActiveTarget(Ref<CameraTarget> target) {
    _targets.push_back(target);
    ActiveTargetAdded.Raise(target);
}

void CameraController::RemoveActiveTarget(Ref<CameraTarget> target) {
    if (const auto found = std::ranges::find(_targets, target); found != _targets.end()) _targets.erase(found);
    ActiveTargetRemoved.Raise(target);
}

}
