#pragma once

#include "gameflow/game/Game.h"

namespace Corvantis::Missions {
class Mission;
}

namespace Corvantis::Players {
class Player;
}

namespace Corvantis::Gameplay {

enum class GameplayState { None, Intro, Starting, Playing, GameOver };
enum class GameplayResult { Unknown, Complete, OutOfTime, Died };

/// One play of a level, and the hub that the rest of the game asks about it. It owns the time scale while it exists.
class GameplayRound : public Component {
public:
    Ref<Missions::Mission> Mission;        ///< Unset: the one on this object, from the first frame on.
    float StartingDelay = 1;               ///< Seconds of game time in Starting.
    float EndDelay = 4;                    ///< Seconds of game time from winning, or running out of time, to the end.
    float TimeScale = 1;                   ///< While it is not paused.
    float DifficultyDisableDistance = 15;  ///< The difficulty locks once the player is this far from the start.

    /// A change is announced by the round's next update: first this event, then the state's own.
    Event<GameplayState> OnStateChanged;
    Event<> OnIntro;
    Event<> OnStarting;
    Event<> OnPlaying;
    Event<> OnGameOver;
    Event<> OnPause;
    Event<> OnResume;

    static void Describe(TypeBuilder<GameplayRound>& type);

    GameplayState State() const { return _state; }
    GameplayResult Result() const { return _result; }
    bool IsIntro() const { return _state == GameplayState::Intro; }
    bool IsStarting() const { return _state == GameplayState::Starting; }
    bool IsPlaying() const { return _state == GameplayState::Playing; }
    bool IsOver() const { return _state == GameplayState::GameOver; }
    bool IsActive() const { return !IsOver(); }
    bool IntroComplete() const { return _introComplete; }
    bool CanPause() const { return IsIntro() || IsStarting() || IsPlaying(); }
    bool Paused() const { return _paused; }

    static Game::Game& Game() { return Game::GameManager::Instance()->Game(); }
    /// These two are none outside the campaign.
    static Ref<Game::Level> Level();
    static Ref<Data::LevelData> LevelData() { return Level() ? Level()->Data : nullptr; }
    static Ref<Players::Player> Player();
    static const std::vector<Ref<Creatures::Quorvel>>& Roster() { return Data::GameData::Instance()->Roster; }

    /// Seconds. 0 or less: there is none.
    static float TimeLimit() { return LevelData() ? LevelData()->TimeLimit : 0; }
    float TimeElapsed() const { return _timeElapsed; }
    int32_t TimeElapsedMs() const { return RoundToInt(_timeElapsed * 1000); }
    float TimeLeft() const { return std::max(TimeLimit() - _timeElapsed, 0.0f); }

    /// The mission's progress so far, 0..1.
    float ComputeRating() const;
    float PlayingRating() const { return ComputeRating(); }
    /// There is a final rating once a level of the campaign has been completed.
    bool HasRating() const { return _rating.has_value(); }
    float Rating() const { return _rating.value_or(0); }

    Difficulty::DifficultyLevel Difficulty() const { return _difficulty; }
    const Data::DifficultyData& DifficultyData() const { return _difficultyData; }
    /// It still follows the settings.
    bool CanChangeDifficulty() const { return _canChangeDifficulty; }
    /// 0 or less: lives are not limited.
    int32_t StartingLives() const { return _difficultyData.StartingLives; }
    int32_t MaxLives() const { return _difficultyData.MaxLives; }
    /// A change also resets the player's lives.
    void SetDifficulty(Difficulty::DifficultyLevel level);

    /// Each of these does nothing in a state that it does not apply to.
    void SetIntroComplete() { _introComplete |= IsIntro(); }
    void Pause();
    void Resume();
    void End(GameplayResult result);

    void SetState(GameplayState state);

private:
    void Start() override;
    void Update() override;

    Routine RunRound();
    Routine Play();
    void ApplyDifficulty(Difficulty::DifficultyLevel level);
    void UpdateTimeElapsed();
    void FollowOrLockDifficulty();
    void AnnounceState();

    GameplayState _state = GameplayState::None;
    GameplayState _lastState = GameplayState::None;
    GameplayResult _result = GameplayResult::Unknown;
    bool _introComplete = false;
    bool _paused = false;
    bool _canChangeDifficulty = false;
    Difficulty::DifficultyLevel _difficulty = Difficulty::DifficultyLevel::Normal;
    Data::DifficultyData _difficultyData;
    std::optional<float> _rating;
    float _timeElapsed = 0;
    float _matchStartTime = 0;
    float _matchEndTime = 0;  ///< The deadline; without a time limit, the time of the last check.
};

}
