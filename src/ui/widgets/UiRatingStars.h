#pragma once

#include "gameflow/difficulty/DifficultyLevel.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class AudioClip;
class AudioSource;
class Image;
class Sprite;
}

namespace Corvantis::Ui {

struct UiStarDifficultyTheme {
    Ref<Sprite> Icon;
    Color PartiallyFullColor{0.75f, 0.75f, 0.75f, 0.75f};
    Color CompletelyFullColor = Color::White;
    Color GlowColor = Color::White;  ///< Also of the outline.

    static void Describe(TypeBuilder<UiStarDifficultyTheme>& type);
};

/// A word of praise.
struct UiStarRatingName {
    std::string Key;
    Ref<AudioClip> Clip;

    static void Describe(TypeBuilder<UiStarRatingName>& type);
};

class UiRatingStar : public Component {
public:
    Ref<Image> Outline;
    Ref<Image> Fill;
    Ref<Image> Glow;  ///< Optional.
    UiStarDifficultyTheme LowDifficulty, NormalDifficulty, HighDifficulty, ExtremeDifficulty;
    float SliderTweenDuration = 0.5f;
    Ref<SceneObject> FullStarEffect;
    std::vector<UiStarRatingName> RatingNames;  ///< For a rating whose last full star is this one.

    static void Describe(TypeBuilder<UiRatingStar>& type);

    float Fraction() const { return _fraction; }
    void SetFraction(float value, bool animated = false);
    void SetDifficulty(Difficulty::DifficultyLevel level);
    const UiStarDifficultyTheme& GetDifficultyTheme(Difficulty::DifficultyLevel level) const;
    /// Null when it has none.
    const UiStarRatingName* GetRandomName() const;

private:
    const UiStarDifficultyTheme& Theme() const { return GetDifficultyTheme(_level); }
    Routine AnimateFill();

    float _fraction = 0;
    Difficulty::DifficultyLevel _level = Difficulty::DifficultyLevel::Unknown;
};

/// Shows a rating, 0..1, as a row of stars.
class UiRatingStars : public Component {
public:
    std::vector<Ref<UiRatingStar>> Stars;
    Ref<Corvantis::AudioSource> AudioSource;  ///< Plays the name's clip at the end of an animation.
    int32_t MinStars = 1;
    float RoundingIncrement = 0.5f;  ///< Stars are rounded down to a multiple of this.
    float DelayBetweenStars = 1;     ///< Seconds of game time.

    static void Describe(TypeBuilder<UiRatingStars>& type);

    int32_t MaxStars() const { return static_cast<int32_t>(Stars.size()); }
    float Rating() const { return _rating; }
    /// Picked from the highest full star. Null when there is none.
    const UiStarRatingName* Name() const { return _name; }
    void SetName(const UiStarRatingName* name) { _name = name; }

    /// The delay is in real seconds.
    void SetRating(float value, bool animated = false, float delay = 0);
    void AnimateToRating(float value, float delay) { SetRating(value, true, delay); }
    void SetRatingName(float rating);
    void SetStarsToRating(float rating);
    void SetDifficulty(Difficulty::DifficultyLevel level);
    float GetFractionalStars(float rating) const;

private:
    float FractionOfStar(int32_t index, float rating) const;
    Routine AnimateStars(float rating, float delay);

    float _rating = 0;
    const UiStarRatingName* _name = nullptr;
};

}
