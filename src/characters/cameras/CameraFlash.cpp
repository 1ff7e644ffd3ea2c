/*
 * Requests a screen flash whose colour and strength are settled just before it shows. Play checks
 * the game state, language and framerate, then starts a routine that waits out the delay, scales
 * the strength by distance from the camera focus, picks the colour for the current language and
 * hands both to the screen flash. The conditions are checked before the wait and not again after
 * it.
 */
#include "characters/cameras/CameraFlash.h"

#include "characters/cameras/CameraController.h"
#include "framework/pools/ObjectPool.h"
#include "framework/timing/Framerate.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/localization/LocalizationManager.h"
#include "ui/effects/UiScreenFlash.h"

namespace Corvantis::Cameras {

using Localization::LocalizationManager;

void CameraFlash::LanguageOption::Describe(TypeBuilder<LanguageOption>& type) {
    type.Field("LanguageId", &LanguageOption::LanguageId)
        .Field("Color", &LanguageOption::Color)
        .Field("Active", &LanguageOption::Active);
}

void CameraFlash::Describe(TypeBuilder<CameraFlash>& type) {
    type.Field("Color", &CameraFlash::Color)
        .Field("Strength", &CameraFlash::Strength)
        .Field("Duration", &CameraFlash::Duration)
        .Field("Delay", &CameraFlash::Delay)
        .Field("Interrupt", &CameraFlash::Interrupt)
        .Field("PlayOnEnable", &CameraFlash::PlayOnEnable)
        .Field("PlayStates", &CameraFlash::PlayStates)
        .Field("UseDistanceFalloff", &CameraFlash::UseDistanceFalloff)
        .Field("DistanceFalloffCurve", &CameraFlash::DistanceFalloffCurve)
        .Field("DistanceFalloffRadius", &CameraFlash::DistanceFalloffRadius)
        .Field("MinFramerate", &CameraFlash::MinFramerate)
        .Field("MaxFramerate", &CameraFlash::MaxFramerate)
        .Field("LanguageOptions", &CameraFlash::LanguageOptions)
        .Operation("Play", &CameraFlash::Play);
}

void CameraFlash::OnEnable() {
    // Objects enabled while the pool is preinstantiating are not in use yet, so they do not flash.
    if (PlayOnEnable && !Pools::ObjectPool::Preinstantiating()) Play();
}

bool CameraFlash::CanPlay() const {
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    // Without a round the state counts as None, so a filled PlayStates must list None for the
    // flash to play then.
    const Gameplay::GameplayState state = round ? round->State() : Gameplay::GameplayState::None;
    if (!PlayStates.empty() && std::ranges::count(PlayStates, state) == 0) return false;

    for (const LanguageOption& option : LanguageOptions) {
        if (!option.Active && option.LanguageId == LocalizationManager::CurrentLanguageId()) return false;
    }

    // With both bounds at 0 or less the framerate manager is not needed. With a minimum of 30 and
    // a maximum of -1, 30 fps passes and 29 does not.
    if (MinFramerate <= 0 && MaxFramerate <= 0) return true;
    const float fps = Framerate::FramerateManager::Instance()->Framerate();
    return fps >= MinFramerate && (MaxFramerate <= 0 || fps <= MaxFramerate);
}

void CameraFlash::Play() {
    if (!CanPlay()) return;
    // Drops a flash that is still waiting out its delay, so quick repeated calls end in one. A
    // call refused by CanPlay leaves the waiting one alone.
    StopAllRoutines();
    StartRoutine(PlayRoutine());
}

Routine CameraFlash::PlayRoutine() {
    // Even with no delay the rest runs at the end of the frame, so distance and language are read
    // then and not at the call.
    const Wait wait = Delay > 0 ? Seconds(Delay) : EndOfFrame();
    co_await wait;

    float strength = Strength;
    if (UseDistanceFalloff && CameraController::Instance()) {
        const float distance = CameraController::Instance()->DistanceFromFocus(Host());
        // At 5 units from the focus with a radius of 10, the curve is read at 0.5.
        strength *= DistanceFalloffCurve.Evaluate(distance / DistanceFalloffRadius);
    }
    Corvantis::Color color = Color;
    for (const LanguageOption& option : LanguageOptions) {
        // The loop runs on after a match, so the last option for the language gives the colour.
        // With no match, Color stands.
        if (option.LanguageId == LocalizationManager::CurrentLanguageId()) color = option.Color;
    }
    if (const auto screen = Ui::UiScreenFlash::Instance()) screen->Flash(color, Duration, strength, Interrupt);
}

}
