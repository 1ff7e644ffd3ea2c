/*
 * Turns a rating of 0..1 into a row of filled stars. UiRatingStars scales the rating to a number
 * of stars, rounds it and gives each star its share, which the star draws in the colors of its
 * difficulty theme, at once or through AnimateFill. An animated rating starts the stars in turn
 * and ends with the clip of a name picked beforehand. SetDifficulty does not recolor a fill
 * already drawn, so it belongs before SetRating.
 */
#include "ui/widgets/UiRatingStars.h"

#include "framework/pools/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

using Difficulty::DifficultyLevel;

void UiStarDifficultyTheme::Describe(TypeBuilder<UiStarDifficultyTheme>& type) {
    type.Field("Icon", &UiStarDifficultyTheme::Icon)
        .Field("PartiallyFullColor", &UiStarDifficultyTheme::PartiallyFullColor)
        .Field("CompletelyFullColor", &UiStarDifficultyTheme::CompletelyFullColor)
        .Field("GlowColor", &UiStarDifficultyTheme::GlowColor);
}

void UiStarRatingName::Describe(TypeBuilder<UiStarRatingName>& type) {
    type.Field("Key", &UiStarRatingName::Key).Field("Clip", &UiStarRatingName::Clip);
}

void UiRatingStar::Describe(TypeBuilder<UiRatingStar>& type) {
    type.Field("Outline", &UiRatingStar::Outline)
        .Field("Fill", &UiRatingStar::Fill)
        .Field("Glow", &UiRatingStar::Glow)
        .Field("LowDifficulty", &UiRatingStar::LowDifficulty)
        .Field("NormalDifficulty", &UiRatingStar::NormalDifficulty)
        .Field("HighDifficulty", &UiRatingStar::HighDifficulty)
        .Field("ExtremeDifficulty", &UiRatingStar::ExtremeDifficulty)
        .Field("SliderTweenDuration", &UiRatingStar::SliderTweenDuration)
        .Field("FullStarEffect", &UiRatingStar::FullStarEffect)
        .Field("RatingNames", &UiRatingStar::RatingNames)
        .Property("Fraction", &UiRatingStar::Fraction);
}

const UiStarDifficultyTheme& UiRatingStar::GetDifficultyTheme(DifficultyLevel level) const {
    switch (level) {
        case DifficultyLevel::Low: return LowDifficulty;
        case DifficultyLevel::High: return HighDifficulty;
        case DifficultyLevel::Extreme: return ExtremeDifficulty;
        // Unknown, the level a star starts with, takes the normal theme.
        default: return NormalDifficulty;
    }
}

void UiRatingStar::SetDifficulty(DifficultyLevel level) {
    // Unknown is let through even when it is the current level: a new star already holds it, yet
    // has not been given its sprite and colors.
    if (level == _level && level != DifficultyLevel::Unknown) return;
    _level = level;
    Outline->Color = Theme().GlowColor;
    Fill->Sprite = Theme().Icon;
    if (Glow) Glow->Color = Theme().GlowColor;
}

void UiRatingStar::SetFraction(float value, bool animated) {
    _fraction = Clamp01(value);
    if (animated) {
        // An earlier fill may still be waiting to turn on the glow, which would be wrong for the
        // new fraction.
        StopAllRoutines();
        StartRoutine(AnimateFill());
    } else if (!Approximately(Fill->FillAmount, _fraction)) {
        Fill->FillAmount = _fraction;
        Fill->Color = _fraction < 1 ? Theme().PartiallyFullColor : Theme().CompletelyFullColor;
        if (Glow && _fraction >= 1) Glow->Host().SetActive(true);
    }
}

Routine UiRatingStar::AnimateFill() {
    const bool full = _fraction >= 1;
    // The glow is held back until the fill has arrived, even if the star was full before.
    if (Glow) Glow->Host().SetActive(false);
    if (full) {
        Pools::ObjectPool::GetUiAt(FullStarEffect, Host());
    } else {
        Fill->Color = Theme().PartiallyFullColor;
    }
    Tweens::Fill(*Fill, _fraction, SliderTweenDuration).SetEase(Ease::OutBounce);
    // Waits as long as the tween takes, so the full color and the glow come when the bounce is
    // over.
    co_await Seconds(SliderTweenDuration);
    if (!Glow || !full) co_return;
    Fill->Color = Theme().CompletelyFullColor;
    Glow->Host().SetActive(true);
}

const UiStarRatingName* UiRatingStar::GetRandomName() const {
    return RatingNames.empty() ? nullptr : &RatingNames[Random::Range(0, static_cast<int32_t>(RatingNames.size()))];
}

void UiRatingStars::Describe(TypeBuilder<UiRatingStars>& type) {
    type.Field("Stars", &UiRatingStars::Stars)
        .Field("AudioSource", &UiRatingStars::AudioSource)
        .Field("MinStars", &UiRatingStars::MinStars)
        .Field("RoundingIncrement", &UiRatingStars::RoundingIncrement)
        .Field("DelayBetweenStars", &UiRatingStars::DelayBetweenStars)
        .Property("Rating", &UiRatingStars::Rating);
}

float UiRatingStars::GetFractionalStars(float rating) const {
    float stars = static_cast<float>(MaxStars()) * rating;
    // An increment of 0 or less turns rounding off.
    if (RoundingIncrement > 0) stars = RoundingIncrement * std::floor(stars / RoundingIncrement);
    // Clamped after rounding, so MinStars holds even for a rating of 0. With 5 stars, a minimum of
    // 1 and an increment of 0.5, a rating of 0.75 gives 3.75, rounded down to 3.5; a rating of 0
    // gives 1.
    return Clamp(stars, static_cast<float>(MinStars), static_cast<float>(MaxStars()));
}

float UiRatingStars::FractionOfStar(int32_t index, float rating) const {
    // Each star covers one unit of the total: of 3.5 stars, indices 0 to 2 get 1, index 3 gets 0.5
    // and index 4 gets 0.
    return Clamp01(GetFractionalStars(rating) - static_cast<float>(index));
}

void UiRatingStars::SetRating(float value, bool animated, float delay) {
    _rating = value;
    // Must come before the animation, which plays the clip of this name at its end. The pick is
    // random, so setting the same rating again may change the name.
    SetRatingName(value);
    if (!animated) return SetStarsToRating(value);
    // Two runs at once would set the same stars to different ratings.
    StopAllRoutines();
    StartRoutine(AnimateStars(value, delay));
}

void UiRatingStars::SetRatingName(float rating) {
    const int32_t fullStars = std::min(FloorToInt(GetFractionalStars(rating)), MaxStars());
    // Points into the star's own RatingNames, so that list must not change while the name is in
    // use. For 3.5 stars the name comes from Stars[2], the third and last full one.
    _name = fullStars > 0 ? Stars[fullStars - 1]->GetRandomName() : nullptr;
}

void UiRatingStars::SetStarsToRating(float rating) {
    for (int32_t index = 0; index < MaxStars(); ++index) Stars[index]->SetFraction(FractionOfStar(index, rating));
}

void UiRatingStars::SetDifficulty(DifficultyLevel level) {
    for (const Ref<UiRatingStar> star : Stars) star->SetDifficulty(level);
}

Routine UiRatingStars::AnimateStars(float rating, float delay) {
    // Real time, so this wait also passes while game time stands still; the waits between the
    // stars do not.
    co_await RealSeconds(delay);
    for (int32_t index = 0; index < MaxStars(); ++index) {
        Stars[index]->SetFraction(FractionOfStar(index, rating), /*animated*/ true);
        // Also waits after the last star, which gives it time to fill before the clip plays.
        co_await Seconds(DelayBetweenStars);
    }
    if (_name && AudioSource) AudioSource->PlayOneShot(_name->Clip);
}

}
