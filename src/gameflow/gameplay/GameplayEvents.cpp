/*
 * Passes the round's state events on to bindable ones and registers what content can reach of both
 * components. Awake subscribes once, and each handler raises the event of the same name, so
 * content hears the general event before the state's own, as the round raises them.
 */
#include "gameflow/gameplay/GameplayEvents.h"

namespace Corvantis::Gameplay {

void GameplayEvents::Describe(TypeBuilder<GameplayEvents>& type) {
    type.Field("OnStateChanged", &GameplayEvents::OnStateChanged)
        .Field("OnIntro", &GameplayEvents::OnIntro)
        .Field("OnStarting", &GameplayEvents::OnStarting)
        .Field("OnPlaying", &GameplayEvents::OnPlaying)
        .Field("OnGameOver", &GameplayEvents::OnGameOver);
}

void GameplayEvents::Awake() {
    // Dereferenced at once, so the scene needs a manager whose Round is already set.
    GameplayRound& round = *GameplayManager::CurrentRound();
    round.OnStateChanged.Add(this, [this](GameplayState state) { OnStateChanged.Raise(state); });
    round.OnIntro.Add(this, [this] { OnIntro.Raise(); });
    round.OnStarting.Add(this, [this] { OnStarting.Raise(); });
    round.OnPlaying.Add(this, [this] { OnPlaying.Raise(); });
    round.OnGameOver.Add(this, [this] { OnGameOver.Raise(); });
}

void GameplayTimeScale::Describe(TypeBuilder<GameplayTimeScale>& type) {
    type.Field("TimeScale", &GameplayTimeScale::TimeScale)
        .Operation("Play1x", &GameplayTimeScale::Play1x)
        .Operation("PlaySlow10x", &GameplayTimeScale::PlaySlow10x)
        .Operation("Pause", &GameplayTimeScale::Pause);
}

}
