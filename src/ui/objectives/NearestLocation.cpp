/*
 * Keeps the chosen location between picks, so that the whole list is not measured on every call.
 */
#include "ui/objectives/NearestLocation.h"

#include "characters/cameras/CameraController.h"

namespace Corvantis::Ui {

void NearestLocation::Update(std::span<const Ref<SceneObject>> locations, float interval) {
    // Without a current location the interval is ignored, so the search runs on each call until
    // one is found.
    if (Current() && Time::Now() < _nextUpdateCurrentTime) return;
    _nextUpdateCurrentTime = Time::Now() + interval;

    _current = nullptr;
    float nearest = Infinity;
    for (const Ref<SceneObject> location : locations) {
        if (!location || !location->IsActive()) continue;
        const float distance = Distance(location->Position(), Cameras::CameraController::Instance()->Focus());
        if (distance < nearest) {
            nearest = distance;
            _current = location;
        }
    }
}

}
