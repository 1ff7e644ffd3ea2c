/*
 * Changes an object's pose and caches its world pose. Only the local values are authoritative:
 * world setters convert into the parent's space and call the local ones, which mark the object and
 * everything below it stale. The next read of a world pose rebuilds it, refreshing stale ancestors
 * on the way.
 */
#include "platform/scene/Component.h"

namespace Corvantis {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = Parent() ? _parent->InverseTransformPoint(world) : world;
    Vector3 local = Inverse(_localRotation) * (inParent - _localPosition);
    // Scale is undone last, as the reverse of composing the matrix. Unrotated, with local position
    // 10 and scale 2 on an axis, 14 in the parent's space becomes (14 - 10) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void SceneObject::RefreshWorld() const {
    _world = {ComposeMatrix(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
    if (_parent && !_parent->_isContainer) {
        const WorldPose& above = _parent->World();
        _world = {above.Matrix * _world.Matrix, above.Rotation * _localRotation, above.Scale * _localScale};
    }
    _worldIsStale = false;
}

// Reading a pose refreshes every ancestor's, so everything below a stale object is stale already.
void SceneObject::MarkMoved() {
    // Further moves end here until the pose is read again, so OnPoseChanged isn't repeated for
    // each of them.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : _children) child->MarkMoved();
    if (!_active || !Handles(Hook::OnPoseChanged)) return;
    for (const auto& component : _components) {
        if (component->_life == Component::Life::Awake) component->OnPoseChanged();
    }
}

}
