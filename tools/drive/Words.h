#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Corvantis::Drive {

/// The words of one line of a script, taken from the front. Double quotes hold a word together, and "#" starts a
/// comment. Whatever is missing or malformed throws std::invalid_argument.
class Words {
public:
    explicit Words(const std::string& line);

    bool IsEmpty() const { return _next == _words.size(); }
    std::string Next(std::string_view what);
    /// All words but the last `leaving`, joined by blanks: for names such as Left Shift.
    std::string Phrase(std::string_view what, size_t leaving = 0);
    float Number(std::string_view what, float min, float max);
    float Seconds() { return Number("seconds", 0, 1e6f); }
    /// The next word, which must be one of these.
    std::string OneOf(std::initializer_list<std::string_view> choices);
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

/// None unless all of the text is a finite number.
std::optional<double> ParseNumber(std::string_view text);

}
