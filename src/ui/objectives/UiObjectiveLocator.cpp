/*
 * Keeps an icon on the border of an inset screen rectangle, towards the nearest of an objective's
 * locations. Each LateUpdate refreshes that location, projects it through the camera and cuts the
 * border with the line from the rectangle's centre to it. Without a crossing the icon is disabled.
 */
#include "ui/objectives/UiObjectiveLocator.h"

#include "characters/cameras/CameraController.h"
#include "framework/extensions/RectExtensions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace Corvantis::Ui {

void UiObjectiveLocator::Describe(TypeBuilder<UiObjectiveLocator>& type) {
    type.Order(NearestLocation::UpdateOrder)
        .Field("Icon", &UiObjectiveLocator::Icon)
        .Field("CurrentLocationUpdateInterval", &UiObjectiveLocator::CurrentLocationUpdateInterval)
        .Field("Margins", &UiObjectiveLocator::Margins);
}

void UiObjectiveLocator::Register(Missions::Objective& objective) {
    if (objective.Data.Icon) Icon->Sprite = objective.Data.Icon;
}

void UiObjectiveLocator::LateUpdate() {
    const bool isWanted = Objective() && !Objective()->Complete();
    if (isWanted) _location.Update(Objective()->Locations(), CurrentLocationUpdateInterval);

    const Ref<SceneObject> location = isWanted ? _location.Current() : nullptr;
    const std::optional<Vector2> place = location ? PlaceOnEdge(location->Position()) : std::nullopt;
    // This disables the image and not the object, which has to stay active for LateUpdate to bring
    // the icon back.
    Icon->SetEnabled(place.has_value());
    if (place) Host().SetPosition({*place, 0});
}

std::optional<Vector2> UiObjectiveLocator::PlaceOnEdge(Vector3 location) const {
    const Camera& camera = *Cameras::CameraController::Instance()->Camera();
    const Vector2 screenSize(camera.PixelSize());
    // The margin comes off at both ends: 1920 by 1080 pixels with margins of 64 leave 1792 by 952,
    // starting at (64, 64).
    const Rect area{Margins, screenSize - 2.0f * Margins};

    const Vector3 projected = camera.WorldToScreenPoint(location);
    Vector2 target(projected);
    if (projected.z <= 0) {
        // Projection mirrors what is behind the camera, and may even put it in view.
        const Vector2 side(camera.Host().InverseTransformDirection(location - camera.Host().Position()));
        // The screen's diagonal is longer than any line from the centre to the border, so the
        // target lies outside and a crossing exists. A location exactly behind has no side to
        // normalize and gets (0, -1).
        target = area.Center() + (side == Vector2() ? Vector2(0, -1) : Normalized(side)) * Length(screenSize);
    }

    Vector2 crossing;
    if (!RectExtensions::IntersectsWithLine(area, area.Center(), target, crossing)) return std::nullopt;
    return crossing;
}

}
