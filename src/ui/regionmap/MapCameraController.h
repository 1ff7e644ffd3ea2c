#pragma once

#include "framework/singleton/Singleton.h"
#include "gameflow/game/Game.h"

namespace Corvantis {
class DollyCart;
class VirtualCamera;
}

namespace Corvantis::Maps {

class MapLocation;

enum class MapPanningMethod { ScreenPosition, Raycasting };

/// Moves the map's camera along its path: to the level that is next, by dragging, and from marker to marker.
class MapCameraController : public Singleton::Singleton<MapCameraController> {
public:
    Ref<DollyCart> Cart;
    Ref<VirtualCamera> Camera;  ///< Follows the cart.
    MapPanningMethod PanMethod = MapPanningMethod::ScreenPosition;
    float InitialPanDelay = 1;  ///< Seconds of game time for which the view stays on the level last played.
    float PanSpeed = 0;
    float PanMovedThreshold = 10;  ///< A press that moves the cart this far is a drag, and no click.

    static void Describe(TypeBuilder<MapCameraController>& type);

    bool Panning() const { return _panning; }
    /// Of the current press, or else the last.
    bool MovedWhilePanning() const { return _movedWhilePanning; }
    bool PanningAndMoving() const { return _panning && _movedWhilePanning; }

    /// The marker nearest to where the middle of the view meets the sea's level.
    bool TryGetClosestLocation(Ref<MapLocation>& closest, float& closestDistance);
    Ref<MapLocation> GetSelectedLocation();
    Ref<MapLocation> GetLocationForId(std::string_view id);
    Ref<MapLocation> GetLocationForLevel(Ref<Game::Level> level);
    Ref<MapLocation> GetLastPlayedLocation();
    /// Where the campaign goes on, whether or not that is unlocked.
    Ref<MapLocation> GetNextLocation();
    static Ref<Game::Level> GetFirstLevel();

    void Next();
    void Previous();
    bool TrySelectLocationForLevel(Ref<Game::Level> level);

    /// Also selects it.
    void MoveCartToLocation(Ref<MapLocation> location);
    void MoveCartToPoint(Vector3 point);
    void MoveCartToLastPlayed() { MoveCartToLocation(GetLastPlayedLocation()); }
    void MoveCartToCurrentLocation();
    /// These two are in the cart's units.
    float GetClosestPathPosition(Vector3 point) const;
    float DistanceFromCartToLocation(const MapLocation& location) const;
    void ActivateDollyCamera();

    static bool HasDifficultyIncreased(MapLocation& current);
    static void NotifyIfDifficultyIncreased(MapLocation& current);

private:
    void Start() override;
    void Update() override;
    void Pan();
    /// How far the pointer has come since the last frame, in any measure. The first call begins the press.
    float PointerTravel(float place);
    const std::vector<Ref<MapLocation>>& Locations();

    bool _panning = false;
    bool _movedWhilePanning = false;
    float _lastPointerPlace = 0;
    float _panStartPosition = 0;
    Ref<MapLocation> _lastLocation;
    std::vector<Ref<MapLocation>> _locations;
};

}
