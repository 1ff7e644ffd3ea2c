/*
 * Moves a virtual camera's object after one target and turns it towards another, each through a
 * Trailer that lags by a damping time. The move comes first, so the turn is made from this frame's
 * position. Turn numbers from one shared counter settle which of two equal priorities ranks
 * higher.
 */
#include "platform/cameras/VirtualCamera.h"

#include "platform/cameras/CameraOrder.h"

namespace Corvantis {

namespace {

struct CameraTurns {
    uint64_t Last = 0;
};

}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::_priority)
        .Field("FieldOfView", &VirtualCamera::FieldOfView)
        .Field("BlendTime", &VirtualCamera::BlendTime)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("FollowDamping", &VirtualCamera::FollowDamping)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("LookAtOffset", &VirtualCamera::LookAtOffset)
        .Field("HardLookAt", &VirtualCamera::HardLookAt)
        .Field("LookAtDamping", &VirtualCamera::LookAtDamping)
        .Field("FixedRotation", &VirtualCamera::FixedRotation)
        .Operation("SetPriority", &VirtualCamera::SetPriority)
        .Order(CameraOrder::Virtual);
}

void VirtualCamera::SetPriority(int32_t priority) {
    // Setting the same priority again takes no new turn, so it does not put the camera ahead of
    // its equals.
    if (std::exchange(_priority, priority) != priority) _turn = ++Service<CameraTurns>().Last;
}

bool VirtualCamera::Outranks(const VirtualCamera& other) const {
    return std::pair(_priority, _turn) > std::pair(other._priority, other._turn);
}

Vector3 VirtualCamera::Trailer::Pursue(Vector3 target, Vector3 damping, float dt) {
    // After a Reset() the lag is dropped and moved is 0, so the first call returns the target
    // itself.
    if (!_lastTarget) _lag = {};
    const Vector3 moved = target - _lastTarget.value_or(target);
    _lastTarget = target;
    // Exact for a target that moved steadily through the frame, so uneven frames do not make the lag flicker.
    for (int axis = 0; axis < 3; ++axis) {
        if (damping[axis] <= 0) {
            _lag[axis] = 0;
        } else if (dt <= 0) {
            // With no time passed, the whole move goes into the lag and the trailing point stays
            // where it was.
            _lag[axis] += moved[axis];
        } else {
            const float closed = -std::expm1(-dt / damping[axis]);
            // The lag heads for speed times damping. Moving 0.1 in 0.02 seconds with a damping of
            // 0.5 aims at 2.5, and this frame closes about 3.9% of the gap.
            _lag[axis] += (moved[axis] * damping[axis] / dt - _lag[axis]) * closed;
        }
    }
    return target - _lag;
}

void VirtualCamera::OnEnable() {
    _turn = ++Service<CameraTurns>().Last;
    _position.Reset();
    _aim.Reset();
}

void VirtualCamera::LateUpdate() {
    if (Follow) {
        Host().SetPosition(_position.Pursue(Follow->Position() + FollowOffset, FollowDamping, Time::Delta()));
    } else {
        _position.Reset();
    }

    if (LookAt) {
        Host().LookAt(
            _aim.Pursue(LookAt->Position() + LookAtOffset, Vector3(HardLookAt ? 0 : LookAtDamping), Time::Delta()));
    } else {
        _aim.Reset();
        if (FixedRotation) Host().SetRotation(*FixedRotation);
    }
}

}
