#pragma once

#include "platform/scene/SceneObject.h"

namespace Corvantis::Ui {

/// The location that a pointer points at: the active one nearest to the camera's focus.
class NearestLocation {
public:
    /// Pointers update late, and after the focus has been found.
    static constexpr int UpdateOrder = 1000;

    /// None once it is inactive.
    Ref<SceneObject> Current() const { return _current && _current->IsActive() ? _current : nullptr; }

    /// Picks again once the interval (in game time) is over, and at once when the current one is gone.
    void Update(std::span<const Ref<SceneObject>> locations, float interval);

private:
    Ref<SceneObject> _current;
    float _nextUpdateCurrentTime = 0;
};

}
