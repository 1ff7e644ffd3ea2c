#pragma once

namespace Corvantis::Difficulty {

/// The numbers are stored.
enum class DifficultyLevel { Unknown = -2, Low = -1, Normal = 0, High = 1, Extreme = 2 };

namespace DifficultyUtil {

/// One step up, as far as Extreme.
constexpr DifficultyLevel Increase(DifficultyLevel level) {
    using enum DifficultyLevel;
    return level == Normal ? High : level == High || level == Extreme ? Extreme : Normal;
}

/// The order of the options' toggle: as Increase, but from Extreme round to Low.
constexpr DifficultyLevel Next(DifficultyLevel level) {
    return level == DifficultyLevel::Extreme ? DifficultyLevel::Low : Increase(level);
}

}

}
