#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace Corvantis {

enum class LoopType { Restart, Yoyo };

/// Names a running change of a value, and sets it up: `Tweens::Scale(model, Vector3(1), 0.25f).SetEase(Ease::OutBack)`.
///
/// A tween belongs to a target and dies quietly with it, but goes on while the target is inactive. It runs on game
/// time, reads its start value when its delay ends, and eases out quadratically unless told otherwise. On one that has
/// ended, every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealtime(bool realtime = true) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// Turns it round: the value jumps to the given end at once, and moves back to what it is now.
    Tween From() const;
    /// Not called when the tween is killed, or the owner has been destroyed.
    Tween OnComplete(Ref<Object> owner, std::function<void()> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Kill() const;

private:
    friend class Tweener;

    uint64_t _id = 0;
};

namespace Tweens {

namespace Detail {

Tween Start(const Object& target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
            float duration);

inline Vector4 Pack(float value) {
    return Vector4(value, 0, 0, 0);
}
inline Vector4 Pack(Vector2 value) {
    return Vector4(value, 0, 0);
}
inline Vector4 Pack(Vector3 value) {
    return Vector4(value, 0);
}
inline Vector4 Pack(Color value) {
    return value.ToVector();
}

template <class T>
T Unpack(Vector4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

}

/// Moves any float, 2- or 3-vector or colour through a getter and a setter, which run only while the target lives.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Object& target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return Detail::Start(
        target, [get] { return Detail::Pack(get()); }, [set](Vector4 value) { set(Detail::Unpack<T>(value)); },
        Detail::Pack(to), duration);
}

Tween Move(SceneObject& target, Vector3 position, float duration);
Tween LocalMove(SceneObject& target, Vector3 position, float duration);
Tween LocalMoveX(SceneObject& target, float x, float duration);
Tween LocalMoveY(SceneObject& target, float y, float duration);
Tween Scale(SceneObject& target, Vector3 scale, float duration);
/// Moves the three Euler angles, so a relative tween can make whole turns.
Tween LocalRotate(SceneObject& target, Vector3 degrees, float duration);

/// Springs the scale out by `punch` and back. `vibrato` is in swings a second; `elasticity` (0..1) is how far it swings
/// to the other side.
Tween PunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Jolts the local position about, less and less, and ends where it began. Each jolt goes opposite to the last, give
/// or take `randomness` degrees.
Tween ShakePosition(SceneObject& target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90);
/// Makes a 2- or 3-vector tween from To into such a shake, whose strength is the tween's end value.
Tween AsShake(Tween tween, int vibrato = 10, float randomness = 90);

/// The tweens of an object's pose belong to the object, and those of a component's values to the component.
void Kill(Ref<Object> target);
bool IsTweening(Ref<Object> target);

}

}
