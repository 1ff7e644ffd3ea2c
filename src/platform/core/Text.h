#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace re2 {
class RE2;
}

namespace Corvantis {

/// All text is UTF-8. Case mapping is the same in every language; bytes that are not UTF-8 pass through unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The start of the text up to that many code points.
std::string_view FirstCharacters(std::string_view text, size_t count);

/// The texts one after another, with `separator` between each two.
template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    bool first = true;
    for (const auto& text : texts) {
        if (!std::exchange(first, false)) joined += separator;
        joined += std::string_view(text);
    }
    return joined;
}

/// Lets an unordered container of strings be searched by a string_view, together with std::equal_to<>.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A regular expression, matched anywhere in a text, in time linear in its length.
class Regex {
public:
    enum class Case { Match, Ignore };

    /// Throws std::invalid_argument for an invalid pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Match);

    bool IsMatch(std::string_view text) const;
    /// The first match as a whole, followed by its groups.
    std::optional<std::vector<std::string>> Match(std::string_view text) const;
    /// Replaces every match. In the replacement $0 to $9 stand for the groups, and $$ for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> _compiled;
};

}
