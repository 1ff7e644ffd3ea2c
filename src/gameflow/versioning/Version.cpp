/*
 * Splits a dotted version text into four numbers, working from left to right.
 */
#include "gameflow/versioning/Version.h"

#include <charconv>

namespace Corvantis::Versioning::Version {

std::array<int32_t, 4> Parse(std::string_view text) {
    std::array<int32_t, 4> numbers{};
    for (int32_t& number : numbers) {
        const std::string_view part = text.substr(0, text.find('.'));
        // A part must be numeric to its end: "1.4b.2" gives 1, 0, 2, 0.
        if (std::from_chars(part.begin(), part.end(), number).ptr != part.end()) number = 0;
        // The last part has no dot after it, so the step is capped at what is left.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return numbers;
}

}
