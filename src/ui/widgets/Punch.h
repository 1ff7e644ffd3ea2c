#pragma once

#include "platform/tween/Tween.h"

namespace Corvantis::Ui {

/// Marks a changed value: it replaces the object's tweens by a small punch from its full size.
inline void Punch(SceneObject& object, float duration, float size = 0.05f) {
    Tweens::Kill(object);
    object.SetLocalScale(Vector3(1));
    Tweens::PunchScale(object, Vector3(size), duration);
}

}
