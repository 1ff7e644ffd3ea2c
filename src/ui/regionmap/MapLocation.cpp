/*
 * Markers look up their level when enabled, show its lock, rating and names, and then fade their
 * card by the camera's distance in LateUpdate. A click arrives at Activate, which brings the
 * camera from afar and otherwise loads the level or refuses. Stepping to the next or previous
 * level ends in the same Activate. OnEnable has to find the level first, since the methods it
 * calls work on the cached _level. While _loading is set, clicks are ignored and the card is left
 * to its fade-out.
 */
#include "ui/regionmap/MapLocation.h"

#include "characters/cameras/CameraController.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/widgets/UiRatingStars.h"

namespace Corvantis::Maps {

using Cameras::CameraController;
using Pools::ObjectPool;

// IsCleared has no member behind it. It is false without a PollutionRemover, and for a level just
// unlocked it stays false until PlayUnlockAnimation has run.
void MapLocation::Describe(TypeBuilder<MapLocation>& type) {
    type.Field("Button", &MapLocation::Button)
        .Field("Name", &MapLocation::Name)
        .Field("EnglishName", &MapLocation::EnglishName)
        .Field("Number", &MapLocation::Number)
        .Field("Locked", &MapLocation::Locked)
        .Field("Info", &MapLocation::Info)
        .Field("Rating", &MapLocation::Rating)
        .Field("Camera", &MapLocation::Camera)
        .Field("LoadingCamera", &MapLocation::LoadingCamera)
        .Field("AudioSource", &MapLocation::AudioSource)
        .Field("Audio", &MapLocation::Audio)
        .Field("PollutionRemover", &MapLocation::PollutionRemover)
        .Field("Id", &MapLocation::Id)
        .Field("LoadDistanceThreshold", &MapLocation::LoadDistanceThreshold)
        .Field("LoadDelay", &MapLocation::LoadDelay)
        .Field("InfoAlphaFadeDelay", &MapLocation::InfoAlphaFadeDelay)
        .Field("InfoAlphaForDistance", &MapLocation::InfoAlphaForDistance)
        .Field("InfoAlphaMaxDistance", &MapLocation::InfoAlphaMaxDistance)
        .Field("InfoScaleForAlpha", &MapLocation::InfoScaleForAlpha)
        .Field("UnlockAnimationDelay", &MapLocation::UnlockAnimationDelay)
        .Field("AudioAlphaThreshold", &MapLocation::AudioAlphaThreshold)
        .Field("AudioCooldown", &MapLocation::AudioCooldown)
        .Field("UnlockedEffect", &MapLocation::UnlockedEffect)
        .Field("LoadingEffect", &MapLocation::LoadingEffect)
        .Field("FocusEffect", &MapLocation::FocusEffect)
        .Field("LockedClickEffect", &MapLocation::LockedClickEffect)
        .Property("IsSelected", &MapLocation::IsSelected)
        .Property("DistanceFromFocus", &MapLocation::DistanceFromFocus)
        .Operation("Select", &MapLocation::Select)
        .Operation("BringCamera", &MapLocation::BringCamera)
        .Operation("Activate", &MapLocation::Activate)
        .Operation("ActivateIfSelected", &MapLocation::ActivateIfSelected)
        .Operation("Load", &MapLocation::Load)
        .Operation("Next", &MapLocation::Next)
        .Operation("Previous", &MapLocation::Previous)
        .Operation("PlayUnlockAnimation", &MapLocation::PlayUnlockAnimation)
        .Property("IsCleared",
                  [](MapLocation& self) { return self.PollutionRemover && self.PollutionRemover->IsActive(); })
        .Order(10);
}

// The result is cached once found; until then every call searches again. An Id that finds nothing
// also falls back to the place among the siblings: the third child has index 2 and takes
// numbered[2].
Ref<Game::Level> MapLocation::Level() {
    if (!_level) _level = Game().TryGetLevel(Id);
    if (!_level && Game().CurrentRegion()) {
        const auto& numbered = Game().CurrentRegion()->NumberedLevels();
        if (Host().SiblingIndex() < std::ssize(numbered)) _level = numbered[Host().SiblingIndex()];
    }
    return _level;
}

// Needs a marker that has a level, as neither branch checks for null.
bool MapLocation::WasLastPlayed() {
    return Game().LastPlayedLevel() ? Level()->WasLastPlayed() : Data()->Number() == 1;
}

bool MapLocation::IsSelected() const {
    return Button && Button->IsSelected();
}

float MapLocation::DistanceFromFocus() const {
    return std::abs(CameraController::Instance()->Focus().x - Host().Position().x);
}

void MapLocation::OnEnable() {
    // HasLevel also fills _level, which the lines below dereference.
    if (!HasLevel()) return Host().SetActive(false);
    ShowLock(*_level);
    ShowRating(*_level);
    ShowTexts(*_level);
    if (Camera) Camera->Host().SetActive(WasLastPlayed());
    _infoStartTime = Time::Now() + InfoAlphaFadeDelay;
}

// A level just unlocked counts as unlocked already, but is first drawn with its lock and without
// the PollutionRemover, so that the player sees the change after UnlockAnimationDelay.
void MapLocation::ShowLock(const Corvantis::Game::Level& level) {
    const bool justUnlocked = level.WasJustUnlocked();
    if (level.Locked()) Button->GetComponent<Image>()->SetAlpha(0.5f);
    Locked->Host().SetActive(level.Locked() || justUnlocked);
    if (PollutionRemover) PollutionRemover->SetActive(level.Unlocked() && !justUnlocked);
    if (!justUnlocked) return;

    // The method is called by its name, so renaming it means changing this string too. The three
    // tweens below share its delay, to keep the lock's exit in step with the effect.
    if (PollutionRemover) CallLater("PlayUnlockAnimation", UnlockAnimationDelay);
    Tweens::Fade(*Locked, 0, 0.25f).SetDelay(UnlockAnimationDelay);
    Tweens::Scale(Locked->Host(), Vector3(2), 0.5f).SetEase(Ease::InBounce).SetDelay(UnlockAnimationDelay);
    Tweens::LocalMoveY(Locked->Host(), 3, 0.5f).SetRelative().SetEase(Ease::InBounce).SetDelay(UnlockAnimationDelay);
}

void MapLocation::ShowRating(const Corvantis::Game::Level& level) {
    if (!Rating) return;
    Rating->Host().SetActive(level.Completed());
    if (!level.Completed()) return;
    Rating->SetDifficulty(level.Difficulty());
    // The stars are animated only while the level has exactly one completion. Later ones show the
    // rating at once.
    Rating->SetRating(level.Rating(), /*animated*/ level.Completions() == 1, 1);
}

void MapLocation::ShowTexts(const Corvantis::Game::Level& level) {
    if (Number) {
        Number->SetText(level.Numbered() ? Format("{0}", level.Data->Number()) : "?");
        Number->SetAlpha(level.Unlocked() ? 1 : 0.5f);
    }
    if (!Info) return;
    Info->Host().SetActive(level.Unlocked() && level.Numbered());
    Localization::Localizations::SetMaoriTextUpper(Name, level.Data->DisplayName());
    Localization::Localizations::SetQuotedTextUpper(EnglishName, level.Data->DisplayName());
}

void MapLocation::PlayUnlockAnimation() {
    if (PollutionRemover) PollutionRemover->SetActive(true);
    ObjectPool::GetEffectAt(UnlockedEffect, Host(), Host(), /*reparent*/ true);
}

// The card's alpha is the curve's value times a ramp of one second that starts at _infoStartTime.
// Enabled at 10 with a fade delay of 1, the ramp is 0 until 11, 0.25 at 11.25 and full from 12 on.
// It stops while loading, or it would overwrite the fade of LoadRoutine in every frame.
void MapLocation::LateUpdate() {
    if (!_level || !Info || _level->Locked() || _loading) return;
    const float alpha = InfoAlphaForDistance.Evaluate(DistanceFromFocus() / InfoAlphaMaxDistance) *
                        Clamp01(Time::Now() - _infoStartTime);
    Info->Alpha = alpha;
    Info->Host().SetLocalScale(Vector3(InfoScaleForAlpha.Evaluate(alpha)));
    // Only the frame in which alpha rises past the threshold asks for the sound, so a camera that
    // rests here does not repeat it.
    if (alpha >= AudioAlphaThreshold && _alpha < AudioAlphaThreshold) TryPlayAudio();
    _alpha = alpha;
}

void MapLocation::TryPlayAudio() {
    // A camera that passes too fast does not start the cooldown. The crossing is used up all the
    // same, so alpha must drop below the threshold and rise again before the next try.
    if (Time::Now() < _nextAudioTime || CameraController::Instance()->FocusSpeed() >= AudioPanSpeedLimit) return;
    if (AudioSource) AudioSource->PlayOneShot(Audio);
    _nextAudioTime = Time::Now() + AudioCooldown;
}

void MapLocation::Select() {
    if (Button) Button->Select();
}

void MapLocation::BringCamera() {
    MapCameraController::Instance()->MoveCartToLocation(this);
}

// With a LoadDistanceThreshold of 10, a marker 12 units away only gets the camera, locked or not.
// At 8 units it loads its level or shows the refusal. A press that dragged the map does nothing.
void MapLocation::Activate() {
    if (_loading || MapCameraController::Instance()->MovedWhilePanning()) return;
    if (DistanceFromFocus() > LoadDistanceThreshold) {
        BringCamera();
        ObjectPool::GetUiAt(FocusEffect, Host());
    } else if (Level()->Unlocked()) {
        Load();
    } else {
        ObjectPool::GetUiAt(LockedClickEffect, Host());
    }
}

void MapLocation::ActivateIfSelected() {
    if (IsSelected()) Activate();
}

void MapLocation::Load() {
    // The lock is checked first, so that a refused call leaves _loading alone. The exchange lets
    // one call through until a failed load clears the flag.
    if (Level()->Unlocked() && !std::exchange(_loading, true)) StartRoutine(LoadRoutine());
}

Routine MapLocation::LoadRoutine() {
    if (LoadingCamera) LoadingCamera->Host().SetActive(true);
    ObjectPool::GetEffectAt(LoadingEffect, Host(), Host(), /*reparent*/ true);
    if (Info) Tweens::Fade(*Info, 0, 1);
    // The delay gives the camera and the effects time to be seen before loading begins.
    co_await Seconds(LoadDelay);
    // A level that cannot be loaded gives the map back.
    Scenes::SceneManager::Instance()->LoadLevel(*_level).Catch([self = Ref(this)](const std::string&) {
        // The marker may be gone by the time the failure is reported. Clearing _loading is enough
        // to bring the card back, because LateUpdate then sets its alpha again.
        if (!self) return;
        self->_loading = false;
        if (self->LoadingCamera) self->LoadingCamera->Host().SetActive(false);
    });
}

void MapLocation::Next() {
    // Markers that are not selected ignore the call. After the last level the null reference finds
    // no marker, and nothing happens.
    if (IsSelected()) TrySelectLocationForLevel(Level()->Next);
}

void MapLocation::Previous() {
    if (IsSelected()) TrySelectLocationForLevel(Level()->Previous);
}

Ref<MapLocation> MapLocation::GetLocationForId(std::string_view id) {
    for (const Ref<MapLocation> location : FindComponents<MapLocation>()) {
        if (location->HasLevel() && location->Level()->Id() == id) return location;
    }
    return nullptr;
}

Ref<MapLocation> MapLocation::GetLocationForLevel(Ref<Corvantis::Game::Level> level) {
    return level ? GetLocationForId(level->Id()) : nullptr;
}

// True means that a marker was found, even if Activate then refused. A marker already within
// LoadDistanceThreshold starts its level instead of bringing the camera.
bool MapLocation::TrySelectLocationForLevel(Ref<Corvantis::Game::Level> level) {
    const Ref<MapLocation> location = GetLocationForLevel(level);
    if (!location) return false;
    location->Select();
    location->Activate();
    return true;
}

// Without locations the result keeps a null Location and the largest float. The strict comparison
// keeps the first of equals: distances 7, 4 and 4 give the second entry.
NearestLocation FindNearestLocation(std::span<const Ref<MapLocation>> locations, Vector3 point) {
    NearestLocation nearest;
    for (const Ref<MapLocation> location : locations) {
        const float distance = Distance(point, location->Host().Position());
        if (distance < nearest.Distance) nearest = {location, distance};
    }
    return nearest;
}

float MapLocationProximityField::GetValueAt(Vector3 point) {
    // The list is kept once it has markers, so those enabled later do not count. While it is
    // empty, each query searches again.
    if (_locations.empty()) _locations = FindComponents<MapLocation>();
    return FindNearestLocation(_locations, point).Distance;
}

}

namespace Corvantis {

void MapLocationButton::Describe(TypeBuilder<MapLocationButton>& type) {
    type.Field("OnClick", &MapLocationButton::OnClick);
}

// The exchange uses up the press, so another release needs a new press first. Coming back after
// leaving does not arm it again.
void MapLocationButton::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_canClick, false)) OnClick.Raise();
}

}
