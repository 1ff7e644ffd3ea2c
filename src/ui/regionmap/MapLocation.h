#pragma once

#include "gameflow/game/Game.h"
#include "platform/ui/UiEvents.h"
#include "world/isolines/Fields.h"

namespace Corvantis {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Label;
class VirtualCamera;
}
namespace Corvantis::Pools {
class PooledEffect;
}
namespace Corvantis::Ui {
class UiRatingStars;
}

namespace Corvantis::Maps {

/// A level's marker on the map. Distances from the camera's focus count along x only, and times are game time.
class MapLocation : public Component {
public:
    static constexpr float AudioPanSpeedLimit = 25;  ///< A camera that passes faster than this makes no sound.

    Ref<Corvantis::Button> Button;
    Ref<Label> Name;
    Ref<Label> EnglishName;
    Ref<Label> Number;
    Ref<Image> Locked;
    Ref<CanvasGroup> Info;  ///< The card with the names, which shows while the camera is near.
    Ref<Ui::UiRatingStars> Rating;
    Ref<VirtualCamera> Camera;  ///< Active while its level is the one last played.
    Ref<VirtualCamera> LoadingCamera;
    Ref<Corvantis::AudioSource> AudioSource;
    Ref<AudioClip> Audio;
    Ref<SceneObject> PollutionRemover;  ///< Active once the level is unlocked.
    std::string Id;                     ///< Of the level. Empty: the numbered one at its place among its siblings.
    float LoadDistanceThreshold = 10;   ///< A click from further away only brings the camera.
    float LoadDelay = 0.25f;
    float InfoAlphaFadeDelay = 1;
    Curve InfoAlphaForDistance;  ///< By the share of InfoAlphaMaxDistance.
    float InfoAlphaMaxDistance = 10;
    Curve InfoScaleForAlpha;
    float UnlockAnimationDelay = 3;
    float AudioAlphaThreshold = 0.9f;
    float AudioCooldown = 2;
    Ref<Pools::PooledEffect> UnlockedEffect;
    Ref<Pools::PooledEffect> LoadingEffect;
    Ref<SceneObject> FocusEffect;
    Ref<SceneObject> LockedClickEffect;

    static void Describe(TypeBuilder<MapLocation>& type);

    static Corvantis::Game::Game& Game() { return Corvantis::Game::GameManager::Instance()->Game(); }
    /// A marker without one switches itself off.
    Ref<Corvantis::Game::Level> Level();
    bool HasLevel() { return static_cast<bool>(Level()); }
    Ref<Corvantis::Data::LevelData> Data() { return HasLevel() ? Level()->Data : nullptr; }
    /// Before anything has been played, the first level counts.
    bool WasLastPlayed();
    bool IsSelected() const;
    float DistanceFromFocus() const;

    static Ref<MapLocation> GetLocationForId(std::string_view id);
    static Ref<MapLocation> GetLocationForLevel(Ref<Corvantis::Game::Level> level);
    static bool TrySelectLocationForLevel(Ref<Corvantis::Game::Level> level);

    void Select();
    void BringCamera();
    /// The click: it brings the camera, starts the level, or refuses.
    void Activate();
    void ActivateIfSelected();
    void Load();
    void Next();
    void Previous();
    void PlayUnlockAnimation();
    void TryPlayAudio();

private:
    void OnEnable() override;
    void LateUpdate() override;
    void ShowLock(const Corvantis::Game::Level& level);
    void ShowRating(const Corvantis::Game::Level& level);
    void ShowTexts(const Corvantis::Game::Level& level);
    Routine LoadRoutine();

    Ref<Corvantis::Game::Level> _level;
    bool _loading = false;
    float _infoStartTime = 0;
    float _alpha = 0;
    float _nextAudioTime = 0;
};

struct NearestLocation {
    Ref<MapLocation> Location;
    float Distance = LargestFloat;
};

/// Of equally near ones, the first.
NearestLocation FindNearestLocation(std::span<const Ref<MapLocation>> locations, Vector3 point);

/// How far it is to the nearest marker, in units: the largest float without one.
class MapLocationProximityField : public Isolines::FieldBehaviour {
public:
    float GetValueAt(Vector3 point) override;

private:
    std::vector<Ref<MapLocation>> _locations;  ///< The active markers when it is first asked.
};

}

namespace Corvantis {

/// Clicks only if the press never left it, so that a drag of the map which ends on it does not.
class MapLocationButton : public Component, public PointerHandler {
public:
    BindableEvent<> OnClick;

    static void Describe(TypeBuilder<MapLocationButton>& type);

private:
    void OnPointerDown(const PointerEvent&) override { _canClick = true; }
    void OnPointerExit(const PointerEvent&) override { _canClick = false; }
    void OnPointerUp(const PointerEvent&) override;

    bool _canClick = false;
};

}
