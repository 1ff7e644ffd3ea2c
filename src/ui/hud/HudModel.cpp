/*
 * Selects the HUD view that matches the round, following its events and checking on each frame for
 * play that began during a pause. Start fetches the round, and Update and TogglePaused do nothing
 * until it has. Game over replaces even the pause view, while the other states wait behind it.
 */
#include "ui/hud/HudModel.h"

#include "framework/pools/ObjectPool.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/gameplay/GameplayManager.h"

namespace Corvantis::Ui {

using Gameplay::GameplayManager;

void HudModel::Describe(TypeBuilder<HudModel>& type) {
    type.Property("Paused", &HudModel::Paused)
        .Operation("TogglePaused", &HudModel::TogglePaused)
        .Property("View", [](HudModel& self) { return self.Menus()->SelectedName(); });
}

void HudModel::Start() {
    _round = GameplayManager::CurrentRound();
    _round->OnIntro.Add(this, [this] { SelectUnlessPaused("Intro"); });
    _round->OnStarting.Add(this, [this] { SelectUnlessPaused("Starting"); });
    _round->OnPlaying.Add(this, [this] { SelectUnlessPaused("Playing"); });
    _round->OnGameOver.Add(this, [this] { Menus()->SelectByName("GameOver"); });
    Audio::AudioManager::EnsureInstanceExists();
}

void HudModel::Update() {
    // Play may have been announced while the round was paused.
    if (_round && _round->IsPlaying() && !Paused()) SelectUnlessPaused("Playing");
}

// A view asked for during a pause is dropped, not queued; Update makes up for it only in the case
// of "Playing".
void HudModel::SelectUnlessPaused(std::string_view view) {
    if (!_round->Paused()) Menus()->SelectByName(view);
}

void HudModel::TogglePaused() {
    if (!_round || !_round->CanPause() || Time::RealNow() < _nextPauseTime) return;
    Menus()->SelectByName(PausedView);
    // Opening the view at 10.0 turns further calls away until 11.1, in real time so that a pause
    // does not stretch the wait.
    _nextPauseTime = Time::RealNow() + PauseCooldown;
}

void StartingHudModel::Describe(TypeBuilder<StartingHudModel>& type) {
    type.Field("PlayingEffectPrefab", &StartingHudModel::PlayingEffectPrefab);
}

void StartingHudModel::Start() {
    // Not reparented, so the effect does not vanish with this view when the playing view takes its
    // place.
    GameplayManager::CurrentRound()->OnPlaying.Add(
        this, [this] { Pools::ObjectPool::GetAt(PlayingEffectPrefab, Host(), /*reparent*/ false); });
}

}
