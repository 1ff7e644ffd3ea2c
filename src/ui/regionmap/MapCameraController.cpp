/*
 * Moves a camera cart along a path over a map, either by dragging or by jumping to a location.
 * Start puts the cart at the location to play next and turns the camera on after a delay. Update
 * pans while the pointer is held and, when the last input was not the mouse, keeps the cart at the
 * last location it was moved to. Places on the map are turned into positions on the path by
 * GetClosestPathPosition, so they can be compared with the cart's own. The rest finds locations by
 * selection, level or distance.
 */
#include "ui/regionmap/MapCameraController.h"

#include "gameflow/scenes/SceneManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/cameras/Dolly.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/input/UiInput.h"
#include "ui/regionmap/MapLocation.h"

namespace Corvantis::Maps {
namespace {

/// Dragging is measured on a screen this many pixels wide.
constexpr float ReferenceWidth = 1920;

// Gives nothing without a main camera or when the ray misses the plane; panning then stands still,
// and no closest location is found.
std::optional<Vector3> GroundUnder(Vector2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane().Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

}

void MapCameraController::Describe(TypeBuilder<MapCameraController>& type) {
    type.Field("Cart", &MapCameraController::Cart)
        .Field("Camera", &MapCameraController::Camera)
        .Field("PanMethod", &MapCameraController::PanMethod)
        .Field("InitialPanDelay", &MapCameraController::InitialPanDelay)
        .Field("PanSpeed", &MapCameraController::PanSpeed)
        .Field("PanMovedThreshold", &MapCameraController::PanMovedThreshold)
        .Property("MovedWhilePanning", &MapCameraController::MovedWhilePanning)
        .Operation("Next", &MapCameraController::Next)
        .Operation("Previous", &MapCameraController::Previous)
        .Operation("MoveCartToLocation", &MapCameraController::MoveCartToLocation)
        .Operation("ActivateDollyCamera", &MapCameraController::ActivateDollyCamera)
        .Property("SelectedLocation", &MapCameraController::GetSelectedLocation);
}

void MapCameraController::Start() {
    MoveCartToCurrentLocation();
    Camera->Host().SetActive(false);
    // The call is made by name, so the string has to match the operation registered in Describe.
    CallLater("ActivateDollyCamera", InitialPanDelay);
}

void MapCameraController::ActivateDollyCamera() {
    Camera->Host().SetActive(true);
}

void MapCameraController::Update() {
    const bool loading = Scenes::SceneManager::Instance()->Loading();
    if (Service<InputDevices>().IsPointerHeld() && !loading) {
        Pan();
    } else {
        // Ending the drag here makes the next press measure from its own starting point, so the
        // map does not jump.
        _panning = false;
    }

    // Leaving here keeps _movedWhilePanning as it was when the mouse button was let go, so that a
    // click can still be told from the end of a drag. The next drag resets it.
    if (Ui::UiInput::LastActiveControllerType() == ControllerType::Mouse) return;
    // An old drag must not swallow the presses of keys and pads.
    _movedWhilePanning &= _panning;
    // The cart is held in place just while the dolly camera is on, time is running, and neither a
    // scene load nor a selected UI element is in the way.
    if (Camera->Host().IsActive() && !loading && Time::Scale() > 0 && !Ui::UiInput::IsUiSelected()) {
        MoveCartToLocation(_lastLocation);
    }
}

void MapCameraController::Pan() {
    const Vector2 pointer = Service<InputDevices>().MousePosition();
    // This stays 0 when there is no ground under the pointer, and a drag does not begin before
    // there is some.
    float travel = 0;
    if (PanMethod == MapPanningMethod::ScreenPosition) {
        // The same share of the screen counts the same at any width: 10 pixels on a screen 960
        // wide count as 20. With a frame of 0.02 seconds the travel is then 0.4.
        travel = PointerTravel(pointer.x) * Time::Delta() * ReferenceWidth / static_cast<float>(Screen::Width());
    } else if (const std::optional<Vector3> ground = GroundUnder(pointer)) {
        travel = PointerTravel(GetClosestPathPosition(*ground));
    }
    // The cart goes against the pointer, so that the map seems to be pulled along with it.
    Cart->SetPosition(Cart->Position() - travel * PanSpeed);
    // Once set, this holds for the rest of the drag, even if the cart is brought back to where it
    // started.
    _movedWhilePanning |= _panning && std::abs(Cart->Position() - _panStartPosition) >= PanMovedThreshold;
}

// Gives the change since the last call. The first call of a drag records its start and gives 0, so
// the places 100, 130 and 120 give 0, 30 and -10.
float MapCameraController::PointerTravel(float place) {
    if (!std::exchange(_panning, true)) {
        _movedWhilePanning = false;
        _panStartPosition = Cart->Position();
        _lastPointerPlace = place;
    }
    return place - std::exchange(_lastPointerPlace, place);
}

const std::vector<Ref<MapLocation>>& MapCameraController::Locations() {
    // The search is repeated until it finds something; after that the list is kept, and locations
    // added later are not in it.
    if (_locations.empty()) _locations = FindComponents<MapLocation>();
    return _locations;
}

bool MapCameraController::TryGetClosestLocation(Ref<MapLocation>& closest, float& closestDistance) {
    // The distance is taken from the ground in the middle of the screen, not from the cart.
    const std::optional<Vector3> ground = GroundUnder(Vector2(Screen::Size()) / 2.0f);
    const NearestLocation nearest = ground ? FindNearestLocation(Locations(), *ground) : NearestLocation();
    closest = nearest.Location;
    closestDistance = nearest.Distance;
    return static_cast<bool>(closest);
}

Ref<MapLocation> MapCameraController::GetSelectedLocation() {
    const auto found = std::ranges::find_if(Locations(), [](Ref<MapLocation> each) { return each->IsSelected(); });
    // Locations() returns this same vector, already filled by the call above, so its end is the
    // right one to compare with.
    return found == _locations.end() ? nullptr : *found;
}

Ref<MapLocation> MapCameraController::GetLocationForId(std::string_view id) {
    return MapLocation::GetLocationForId(id);
}

Ref<MapLocation> MapCameraController::GetLocationForLevel(Ref<Game::Level> level) {
    return MapLocation::GetLocationForLevel(level);
}

Ref<MapLocation> MapCameraController::GetLastPlayedLocation() {
    return GetLocationForLevel(MapLocation::Game().LastPlayedLevel());
}

// Before anything has been played this is the location of the region's first level. After a level
// without a successor it stays at that level.
Ref<MapLocation> MapCameraController::GetNextLocation() {
    const Ref<Game::Level> last = MapLocation::Game().LastPlayedLevel();
    return GetLocationForLevel(!last ? GetFirstLevel() : last->Next ? last->Next : last);
}

Ref<Game::Level> MapCameraController::GetFirstLevel() {
    const Ref<Game::Region> region = MapLocation::Game().CurrentRegion();
    return region && !region->Levels().empty() ? region->Levels().front() : nullptr;
}

void MapCameraController::Next() {
    if (const Ref<MapLocation> selected = GetSelectedLocation()) TrySelectLocationForLevel(selected->Level()->Next);
}

void MapCameraController::Previous() {
    if (const Ref<MapLocation> selected = GetSelectedLocation()) TrySelectLocationForLevel(selected->Level()->Previous);
}

// Next and Previous both come through here, so neither changes the selection while time is
// stopped.
bool MapCameraController::TrySelectLocationForLevel(Ref<Game::Level> level) {
    return Time::Scale() > 0 && MapLocation::TrySelectLocationForLevel(level);
}

void MapCameraController::MoveCartToCurrentLocation() {
    const Ref<MapLocation> next = GetNextLocation();
    if (!next) return;
    // The cart goes to the next location just when its level is unlocked, but the notice below
    // looks at that location either way.
    if (next->Level()->Unlocked()) {
        MoveCartToLocation(next);
    } else {
        MoveCartToLastPlayed();
    }
    NotifyIfDifficultyIncreased(*next);
}

void MapCameraController::MoveCartToLocation(Ref<MapLocation> location) {
    if (!location) return;
    // Update returns the cart to this location while keys or a pad are in use, so moving the cart
    // without setting it would not last.
    _lastLocation = location;
    location->Select();
    MoveCartToPoint(location->Host().Position());
}

void MapCameraController::MoveCartToPoint(Vector3 point) {
    Cart->SetPosition(GetClosestPathPosition(point));
}

// The path's own measure is converted to the units that the cart uses; without that, subtracting
// the result from the cart's position would mean nothing.
float MapCameraController::GetClosestPathPosition(Vector3 point) const {
    return Cart->Path->ToUnits(Cart->Path->FindClosestPlace(point, /*stepsPerSegment*/ 1), Cart->Units);
}

// This is the distance along the path, not the straight line.
float MapCameraController::DistanceFromCartToLocation(const MapLocation& location) const {
    return std::abs(Cart->Position() - GetClosestPathPosition(location.Host().Position()));
}

// True when the way leads to the region's first level, that level's difficulty differs from the
// setting, and each level of the region is completed or optional. One level that is neither makes
// it false. The order matters: matching an existing first level proves that there is a current
// region before it is dereferenced.
bool MapCameraController::HasDifficultyIncreased(MapLocation& current) {
    const Ref<Game::Level> level = current.Level();
    const auto isDone = [](Ref<Game::Level> each) { return each->Completed() || each->Optional(); };
    return level && level == GetFirstLevel() &&
           Settings::SettingsManager::Instance()->Data().Difficulty() != level->Difficulty() &&
           std::ranges::all_of(MapLocation::Game().CurrentRegion()->Levels(), isDone);
}

void MapCameraController::NotifyIfDifficultyIncreased(MapLocation& current) {
    if (HasDifficultyIncreased(current)) Ui::Dialogs::DialogManager::Instance()->ShowOk("DialogDifficultyIncreased");
}

}
