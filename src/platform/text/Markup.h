#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Corvantis {

/// What the tags in force do to a label's own colour.
struct TextTint {
    std::optional<Color> Override;
    float Opacity = 1;

    /// The label's alpha always counts, so that fading a label fades its tagged words too.
    Color Apply(Color label) const;
};

/// A text with its tags taken out. They are read in either case, as texts are often shown in capitals:
///
///     <color=#RRGGBB> <color=#RRGGBBAA> <color="red"> ... </color>
///     <alpha=#AA> ... </alpha>
///
/// Anything else in angle brackets is ordinary text.
class Markup {
public:
    void Parse(std::string_view source);
    void SetPlain(std::string_view source);

    const std::string& Text() const { return _text; }
    /// The offset is in bytes of Text().
    const TextTint& TintAt(size_t offset) const;

private:
    struct Span {
        size_t Start = 0;
        TextTint Tint;
    };

    bool ApplyTag(std::string_view tag);

    std::string _text;
    std::vector<Span> _spans{1};
    std::vector<Color> _openColors;
};

}
