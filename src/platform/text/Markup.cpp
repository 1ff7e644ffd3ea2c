/*
 * Separates a label's tags from its words and remembers which tint holds from which byte on. Parse
 * copies ordinary characters to the text, and each tag that ApplyTag accepts adds a span starting
 * at the text's current length. Colours nest through a stack, while opacity is a single value. For
 * "a<color=red>b</color>c" the text is "abc" with spans at 0, 1 and 2, and TintAt(1) is red.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace Corvantis {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Color::Black}, {"blue", Color::Blue},    {"green", Color::Green},
    {"grey", Color::Grey},   {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}},
    {"red", Color::Red},     {"white", Color::White},  {"yellow", Color::Yellow}};

// Folds only the ASCII letters of the first text; the second must be in lower case already.
bool Matches(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

/// A '#' and exactly that many digits.
std::optional<uint32_t> ParseHex(std::string_view text, size_t digits) {
    if (text.size() != digits + 1 || text[0] != '#') return {};
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end
    // means a bad one, as in "#12G456".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    return value;
}

// Index 0 is the lowest byte. Of 0xFF8000, index 2 gives 1 and index 1 gives 128 / 255, about 0.5.
float Channel(uint32_t bytes, int index) {
    return static_cast<float>(bytes >> (8 * index) & 0xFF) / 255;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    if (const auto rgb = ParseHex(text, 6)) return Color{Channel(*rgb, 2), Channel(*rgb, 1), Channel(*rgb, 0)};
    if (const auto rgba = ParseHex(text, 8)) {
        return Color{Channel(*rgba, 3), Channel(*rgba, 2), Channel(*rgba, 1), Channel(*rgba, 0)};
    }
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, color] : NamedColors) {
        if (Matches(text, name)) return color;
    }
    return {};
}

}

Color TextTint::Apply(Color label) const {
    // The label's own alpha is taken out here because the next line multiplies by it; otherwise it
    // would count twice. A label at 0.5 under an opacity of 0.5 ends at 0.25.
    const Color color = Override.value_or(label.WithAlpha(1));
    return color.WithAlpha(color.a * Opacity * label.a);
}

void Markup::SetPlain(std::string_view source) {
    _text = source;
    // One untinted span at 0 always remains, which ApplyTag and TintAt rely on.
    _spans.assign(1, {});
    _openColors.clear();
}

void Markup::Parse(std::string_view source) {
    // This empties the text first, so the source must not be a view of Text().
    SetPlain({});
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t end = source[i] == '<' ? source.find('>', i) : std::string_view::npos;
        if (end != std::string_view::npos && ApplyTag(source.substr(i + 1, end - i - 1))) {
            i = end;
        } else {
            // Only the bracket itself is taken as text when a tag is refused. The search goes on
            // right behind it and can still find a proper tag before the same '>'.
            _text += source[i];
        }
    }
}

bool Markup::ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);

    // Starts from the tint in force, so that a colour tag keeps the opacity and an alpha tag keeps
    // the colour.
    TextTint tint = _spans.back().Tint;
    if (const auto color = ParseTagColor(value); color && Matches(name, "color")) {
        _openColors.push_back(*color);
    } else if (Matches(tag, "/color")) {
        // A closing tag with nothing open is still taken out of the text.
        if (!_openColors.empty()) _openColors.pop_back();
    } else if (const auto alpha = ParseHex(value, 2); alpha && Matches(name, "alpha")) {
        tint.Opacity = Channel(*alpha, 0);
    } else if (Matches(tag, "/alpha")) {
        // Goes back to full opacity, not to that of an enclosing alpha tag.
        tint.Opacity = 1;
    } else {
        return false;
    }
    tint.Override = _openColors.empty() ? std::nullopt : std::optional(_openColors.back());
    _spans.push_back({_text.size(), tint});
    return true;
}

const TextTint& Markup::TintAt(size_t offset) const {
    // Finds the last span that starts at or before the offset. Of several tags at one place the
    // last one wins, as its span holds their joint effect.
    return std::prev(std::ranges::upper_bound(_spans, offset, {}, &Span::Start))->Tint;
}

}
