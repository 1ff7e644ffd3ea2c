/*
 * One component repeats the round's state events for content, and the other writes its time scale
 * into the round at each update.
 */
#pragma once

#include "gameflow/gameplay/GameplayManager.h"

namespace Corvantis::Gameplay {

/// Relays the round's announcements to content.
class GameplayEvents : public Component {
public:
    BindableEvent<GameplayState> OnStateChanged;
    BindableEvent<> OnIntro;
    BindableEvent<> OnStarting;
    BindableEvent<> OnPlaying;
    BindableEvent<> OnGameOver;

    static void Describe(TypeBuilder<GameplayEvents>& type);

private:
    void Awake() override;
};

/// Lets content slow the round down.
class GameplayTimeScale : public Component {
public:
    float TimeScale = 1;

    static void Describe(TypeBuilder<GameplayTimeScale>& type);

    void Play1x() { TimeScale = 1; }
    void PlaySlow10x() { TimeScale = 0.1f; }
    // Stops time by the scale alone: the round's Paused() stays false and OnPause is not raised.
    void Pause() { TimeScale = 0; }

private:
    void Update() override { GameplayManager::CurrentRound()->TimeScale = TimeScale; }
};

}
