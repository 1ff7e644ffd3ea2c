/*
 * Runs one play of a level from the intro to the end of the game. Start launches a routine that
 * walks through the states, waits for SetIntroComplete and then checks the mission and the clock
 * each frame until End is called. Update runs beside it, setting the time scale, the elapsed time
 * and the difficulty before it announces a new state. SetState only stores the state, so listeners
 * hear of it from Update.
 */
#include "gameflow/gameplay/GameplayRound.h"

#include "characters/players/PlayerManager.h"
#include "gameflow/missions/Mission.h"
#include "gameflow/scenes/LevelManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "interaction/portals/PortalManager.h"

namespace Corvantis::Gameplay {

using Difficulty::DifficultyLevel;

namespace {

/// For this many seconds of play the difficulty can be changed wherever the player is.
constexpr float DifficultyGracePeriod = 5;

DifficultyLevel ChosenDifficulty() {
    return Settings::SettingsManager::Instance()->Data().Difficulty();
}

}

void GameplayRound::Describe(TypeBuilder<GameplayRound>& type) {
    type.Field("Mission", &GameplayRound::Mission)
        .Field("StartingDelay", &GameplayRound::StartingDelay)
        .Field("EndDelay", &GameplayRound::EndDelay)
        .Field("TimeScale", &GameplayRound::TimeScale)
        .Field("DifficultyDisableDistance", &GameplayRound::DifficultyDisableDistance)
        .Property("State", &GameplayRound::State)
        .Property("Result", &GameplayRound::Result)
        .Property("Paused", &GameplayRound::Paused)
        .Property("Rating", &GameplayRound::Rating)
        .Property("Difficulty", &GameplayRound::Difficulty)
        .Property("CanChangeDifficulty", &GameplayRound::CanChangeDifficulty)
        .Property("TimeElapsed", &GameplayRound::TimeElapsed)
        .Property("TimeLeft", &GameplayRound::TimeLeft)
        .Operation("SetIntroComplete", &GameplayRound::SetIntroComplete)
        .Operation("Pause", &GameplayRound::Pause)
        .Operation("Resume", &GameplayRound::Resume)
        .Operation("End", &GameplayRound::End);
}

Ref<Game::Level> GameplayRound::Level() {
    const Ref<Levels::LevelManager> anchor = Levels::LevelManager::Instance();
    return anchor ? anchor->Current() : nullptr;
}

Ref<Players::Player> GameplayRound::Player() {
    const Ref<Players::PlayerManager> players = Players::PlayerManager::Instance();
    return players && !players->Players.empty() ? players->Current() : nullptr;
}

float GameplayRound::ComputeRating() const {
    return Mission ? Mission->ProgressFraction() : 0;
}

void GameplayRound::Start() {
    if (!Mission) Mission = GetComponent<Missions::Mission>();
    _canChangeDifficulty = true;
    // Applied directly, because SetDifficulty would do nothing for a choice equal to the initial
    // Normal and leave the difficulty data unfilled.
    ApplyDifficulty(ChosenDifficulty());
    StartRoutine(RunRound());
}

Routine GameplayRound::RunRound() {
    SetState(GameplayState::None);
    SetState(GameplayState::Intro);
    while (!_introComplete) co_await NextFrame();

    SetState(GameplayState::Starting);
    co_await Seconds(StartingDelay);
    co_await Play();
}

Routine GameplayRound::Play() {
    SetState(GameplayState::Playing);
    _matchStartTime = Time::Now();
    _matchEndTime = _matchStartTime + TimeLimit();
    if (Level()) Level()->Start();

    while (IsPlaying()) {
        // Both are settled before the end delay. A mission that is complete on the very frame of
        // the deadline counts as won, since isWon decides the result.
        const bool isTimed = TimeLimit() > 0, isWon = Mission && Mission->Complete();
        // Without a limit the end moves along with the clock and stops at the check that finds the
        // mission complete, so the time elapsed after the game is over leaves out EndDelay.
        if (!isTimed) _matchEndTime = Time::Now();
        if (isWon || (isTimed && Time::Now() >= _matchEndTime)) {
            co_await Seconds(EndDelay);
            // If something else ended the round during the delay, End finds it no longer playing
            // and returns, so the first result stands.
            End(isWon ? GameplayResult::Complete : GameplayResult::OutOfTime);
        }
        co_await NextFrame();
    }
}

void GameplayRound::End(GameplayResult result) {
    if (!IsPlaying()) return;
    Log::Info("Game.End(): Setting level result to '{0}'.", result);
    _result = result;
    // Other results write nothing to the save and leave HasRating() false.
    if (result == GameplayResult::Complete && Level()) {
        _rating = ComputeRating();
        const Ref<Players::Player> player = Player();
        Level()->Complete(player ? player->Score() : 0, *_rating, _timeElapsed, _difficulty);
    }
    SetState(GameplayState::GameOver);
}

// Two changes between updates are announced as one, the later.
void GameplayRound::SetState(GameplayState state) {
    Log::Info("Game.SetState(): Setting game state to '{0}'.", state);
    _state = state;
}

void GameplayRound::Pause() {
    // The exchange yields the old value, so pausing twice raises the event once.
    if (CanPause() && !std::exchange(_paused, true)) OnPause.Raise();
}

void GameplayRound::Resume() {
    if (CanPause() && std::exchange(_paused, false)) OnResume.Raise();
}

void GameplayRound::SetDifficulty(DifficultyLevel level) {
    // The settings are followed at each update, and without this test the player's lives would be
    // reset each time.
    if (level != _difficulty) ApplyDifficulty(level);
}

void GameplayRound::ApplyDifficulty(DifficultyLevel level) {
    _difficulty = level;
    // Must be set before the lives, which StartingLives() reads from it.
    _difficultyData = Data::GameData::Instance()->GetDifficultyData(level);
    if (Player()) Player()->SetLives(StartingLives());
}

void GameplayRound::Update() {
    // A round that ended while paused runs at its normal scale again, since Resume does nothing
    // once it is over.
    Time::SetScale(_paused && !IsOver() ? 0 : TimeScale);
    UpdateTimeElapsed();
    FollowOrLockDifficulty();
    if (_state != _lastState) AnnounceState();
}

void GameplayRound::UpdateTimeElapsed() {
    // Before play both times are the same, which gives 0. With a start at 12 and a limit of 90, a
    // clock at 110 gives 98, clamped to 90.
    const float until = IsPlaying() ? Time::Now() : IsOver() ? _matchEndTime : _matchStartTime;
    _timeElapsed = Clamp(until - _matchStartTime, 0, TimeLimit() > 0 ? TimeLimit() : Infinity);
}

void GameplayRound::FollowOrLockDifficulty() {
    if (!_canChangeDifficulty || _paused) return;
    // Before play, and for the first seconds of it, the choice in the settings is followed without
    // looking at the distance.
    if (IsPlaying() && _timeElapsed >= DifficultyGracePeriod) {
        const Ref<Portals::PortalManager> portals = Portals::PortalManager::Instance();
        // With no initial portal to measure from, both the difficulty and the lock stay as they
        // are.
        if (!portals || !portals->Initial()) return;
        // At the default of 15, a player 14 away can still change it and one at 15 cannot. The
        // lock is final for this round, as only Start sets the flag again.
        _canChangeDifficulty = portals->GetDistanceToPlayer(portals->Initial(), Player()) < DifficultyDisableDistance;
        if (!_canChangeDifficulty) return;
    }
    SetDifficulty(ChosenDifficulty());
}

void GameplayRound::AnnounceState() {
    // A listener may change the state again, which is then announced in its turn.
    const GameplayState state = _state;
    try {
        OnStateChanged.Raise(state);
        switch (state) {
            case GameplayState::None: break;
            case GameplayState::Intro: OnIntro.Raise(); break;
            case GameplayState::Starting: OnStarting.Raise(); break;
            case GameplayState::Playing: OnPlaying.Raise(); break;
            case GameplayState::GameOver: OnGameOver.Raise(); break;
        }
    } catch (const std::exception& error) {
        Log::Error("Game.Update(): Error while changing game state from {0} to {1}: {2}", _lastState, state,
                   error.what());
    }
    // Also reached after a caught error, so a failing listener is not called again each frame for
    // the same state. An error from OnStateChanged skips the state's own event.
    _lastState = state;
}

}
