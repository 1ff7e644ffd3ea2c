/*
 * Poses its own object, and sets its camera's field of view, from the top-ranked enabled virtual
 * camera at each late update. A change of camera starts a blend that counts down in game time, and
 * the shot given out is kept as the start for the next one.
 */
#include "platform/cameras/CameraDirector.h"

#include "platform/cameras/CameraOrder.h"
#include "platform/render/Camera.h"

namespace Corvantis {

namespace {

VirtualCamera* FindHighestCamera() {
    VirtualCamera* highest = nullptr;
    VisitActiveComponents(KindOf<VirtualCamera>, [&](Component& component) {
        auto& camera = static_cast<VirtualCamera&>(component);
        if (camera.IsEnabled() && (!highest || camera.Outranks(*highest))) highest = &camera;
        return false;
    });
    return highest;
}

/// Turns by heading and pitch, which keeps the horizon level on the way.
CameraShot Blend(const CameraShot& from, const CameraShot& to, float t) {
    Vector3 angles = ToEuler(from.Rotation);
    const Vector3 endAngles = ToEuler(to.Rotation);
    // DeltaAngle takes the short way round: from 350 to 10 degrees it turns by 20, not back by
    // 340.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], endAngles[axis]) * t;
    return {Lerp(from.Position, to.Position, t), FromEuler(angles), Lerp(from.FieldOfView, to.FieldOfView, t)};
}

}

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
    type.Field("BlendTime", &CameraDirector::BlendTime)
        .Property("LiveCamera", &CameraDirector::LiveCamera)
        .Property("IsBlending", &CameraDirector::IsBlending)
        .Order(CameraOrder::Director);
}

void CameraDirector::LateUpdate() {
    VirtualCamera* highest = FindHighestCamera();
    if (!highest) {
        // _shown is kept, so the next camera to appear is blended to from the last shot given out.
        _live = {};
        _blendLeft = 0;
        return;
    }
    if (highest != _live.Get()) SwitchTo(*highest);

    CameraShot shot = highest->Shot();
    _blendLeft = std::max(_blendLeft - Time::Delta(), 0.0f);
    if (IsBlending()) {
        // A moving outgoing camera is followed during the blend; once it is disabled, its last
        // shot stays in _from.
        if (_outgoing && !_outgoing->IsActiveAndEnabled()) _outgoing = {};
        if (_outgoing) _from = _outgoing->Shot();
        // _blendLeft starts at _blendTime and only falls, so while blending the divisor is above
        // 0. With 0.25 of 1 second left, smoothstep turns 0.75 into about 0.84.
        shot = Blend(_from, shot, glm::smoothstep(0.0f, 1.0f, 1 - _blendLeft / _blendTime));
    }

    _shown = shot;
    Host().SetPose(shot.Position, shot.Rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->FieldOfView = shot.FieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera& camera) {
    // A blend that is cut short is left from where it had got to.
    _outgoing = IsBlending() ? nullptr : _live;
    _live = camera;
    _from = _shown.value_or(CameraShot());
    _blendTime = _blendLeft = _shown ? camera.BlendTime.value_or(BlendTime) : 0;
}

}
