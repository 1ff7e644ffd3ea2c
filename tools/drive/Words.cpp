/*
 * Splits a script's line into words and hands them out from the front, checking each against what
 * the command expects. The other readers go through Next, which moves the position on and throws
 * when nothing is left; the caller's description of the word goes into the message.
 */
#include "drive/Words.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "platform/core/Format.h"

namespace Corvantis::Drive {

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    // from_chars ignores the locale and takes neither leading blanks nor a plus sign. Comparing
    // the end rejects "12px", and isfinite rejects "inf" and "nan".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

Words::Words(const std::string& line) {
    std::istringstream text(line);
    // "#" is looked for only where a word starts, so "a#b" remains one word.
    for (std::string word; (text >> std::ws).peek() != '#' && text >> std::quoted(word);) _words.push_back(word);
}

std::string Words::Next(std::string_view what) {
    if (IsEmpty()) throw std::invalid_argument(Format("expected {0}", what));
    return _words[_next++];
}

std::string Words::Phrase(std::string_view what, size_t leaving) {
    // The first word is taken even if fewer than `leaving` would remain. With "Left Shift down"
    // and leaving 1, the phrase is "Left Shift".
    std::string phrase = Next(what);
    while (_next + leaving < _words.size()) phrase += ' ' + Next(what);
    return phrase;
}

float Words::Number(std::string_view what, float min, float max) {
    const std::string word = Next(what);
    const std::optional<double> number = ParseNumber(word);
    if (!number || *number < min || *number > max) {
        throw std::invalid_argument(Format("expected {0} from {1} to {2}, not '{3}'", what, min, max, word));
    }
    return static_cast<float>(*number);
}

std::string Words::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::format("one of {}", fmt::join(choices, " "));
    std::string word = Next(what);
    // The list of choices doubles as the description, so a missing word and a wrong one both tell
    // what was possible.
    if (std::ranges::find(choices, word) == choices.end()) {
        throw std::invalid_argument(Format("expected {0}, not '{1}'", what, word));
    }
    return word;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw std::invalid_argument(Format("did not expect '{0}'", _words[_next]));
}

}
