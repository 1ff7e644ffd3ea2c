/*
 * Fills numbers and text into patterns. FormatList copies plain letters and passes what stands
 * between braces to FillPlaceholder, which splits it into index, width and format. WriteValue then
 * chooses by the argument's type and the format's first letter; fixed decimals and pictures meet
 * in WriteDigits, for which WritePicture first turns a picture into digit limits. Malformed input
 * ends in Refuse, which throws, so a half-filled text is never returned.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Corvantis {
namespace {

/// Patterns come from translations, so a width or a precision must not ask for gigabytes.
constexpr int MaxCount = 99;

[[noreturn]] void Refuse(std::string_view what) {
    throw FormatError(fmt::format("Invalid format '{}'", what));
}

// The whole text must be a number from -99 to 99; empty text, a plus sign or a space gives no
// value.
std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < -MaxCount || count > MaxCount) return {};
    return count;
}

/// How to write a number in plain decimal digits.
struct Digits {
    // With 0 here, a value below one gets no whole part: 0.5 becomes ".5".
    int MinWhole = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

std::string WriteDigits(double value, Digits digits) {
    // Halves round away from zero, as people expect; the library would round them to even.
    const double scale = std::pow(10.0, digits.MaxDecimals);
    const double scaled = std::abs(value) * scale;
    // 2.5 without decimals gives 3. From 1e15 on, the value goes to fmt unscaled, which leaves the
    // rounding to it.
    const double rounded = scaled < 1e15 ? std::round(scaled) / scale : std::abs(value);
    // The "#" keeps the point even without decimals; otherwise the substr that skips the point
    // would throw.
    const std::string text = fmt::format("{:#.{}f}", rounded, digits.MaxDecimals);

    std::string whole = text.substr(0, text.find('.'));
    std::string decimals = text.substr(whole.size() + 1);
    while (std::ssize(decimals) > digits.MinDecimals && decimals.back() == '0') decimals.pop_back();
    if (whole == "0") whole.clear();
    if (std::ssize(whole) < digits.MinWhole) whole.insert(0, digits.MinWhole - whole.size(), '0');
    // Goes from right to left, so a comma doesn't shift the places still to come: 1234567 gets one
    // at 4, then at 1.
    for (auto at = std::ssize(whole) - 3; digits.Grouped && at > 0; at -= 3) whole.insert(whole.begin() + at, ',');

    // No minus when rounding leaves zero: -0.4 without decimals is "0".
    return (value < 0 && rounded != 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

// Each 0 is a digit that must appear, each # after the point one that may. "#,##0.0#" means at
// least one whole digit, one to two decimals and grouping, so 1234.5 becomes "1,234.5". Text
// before and after the picture is kept as it is.
std::string WritePicture(double value, std::string_view format) {
    const size_t first = format.find_first_of("0#"), last = format.find_last_of("0#");
    if (first == std::string_view::npos || format.size() > MaxCount) Refuse(format);
    const std::string_view picture = format.substr(first, last - first + 1);
    if (picture.find_first_not_of("0#,.") != std::string_view::npos) Refuse(format);

    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const Digits digits{static_cast<int>(std::ranges::count(whole, '0')),
                        static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                        whole.find(',') != std::string_view::npos};
    // The sign itself stays in the surrounding text: 0.25 with "0%" gives "25%".
    if (format.find('%') != std::string_view::npos) value *= 100;
    return fmt::format("{}{}{}", format.substr(0, first), WriteDigits(value, digits), format.substr(last + 1));
}

template <class Number>
std::string WriteValue(Number value, std::string_view format) {
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    }
    if (format.empty()) return fmt::format("{}", value);

    const std::optional<int> count = ParseCount(format.substr(1));
    const auto real = static_cast<double>(value);
    // "F2" has a count and goes on to the letters below; the rest of "0.0#" is no count, so it is
    // a picture. "00" does parse as a count and reaches WritePicture at the end.
    if (format.size() > 1 && count.value_or(-1) < 0) return WritePicture(real, format);

    const int decimals = count.value_or(2);
    switch (format[0]) {
        case 'F':
        case 'f': return WriteDigits(real, {1, decimals, decimals});
        case 'N':
        case 'n': return WriteDigits(real, {1, decimals, decimals, true});
        case 'P':
        case 'p': return WriteDigits(real * 100, {1, decimals, decimals, true}) + " %";
    }
    if constexpr (std::integral<Number>) {
        // The width of fmt includes the minus sign, so a negative number gets one more: -5 with D3
        // is "-005".
        const int width = count.value_or(0) + (real < 0 ? 1 : 0);
        if (format[0] == 'D' || format[0] == 'd') return fmt::format("{:0{}}", value, std::max(width, 1));
        if (format[0] == 'X') return fmt::format("{:0{}X}", value, std::max(width, 1));
    }
    if (format[0] != '0' && format[0] != '#') Refuse(format);
    return WritePicture(real, format);
}

// Text has no formats of its own; whatever follows the colon is ignored.
std::string WriteValue(const std::string& text, std::string_view) {
    return text;
}

// "0,-8:F2" is argument 0, formatted with F2 and padded on the right to 8 characters; a positive
// width pads on the left.
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseCount(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseCount(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) Refuse(placeholder);

    const std::string text =
        std::visit([&](const auto& value) { return WriteValue(value, format); }, arguments[*index].Get());
    if (*width == 0) return text;
    return *width > 0 ? fmt::format("{:>{}}", text, *width) : fmt::format("{:<{}}", text, -*width);
}

}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            result += pattern[++at];
        } else {
            // The first closing brace ends the placeholder, so a format can't contain one.
            const size_t end = pattern.find('}', at);
            if (letter == '}' || end == std::string_view::npos) Refuse(pattern);
            result += FillPlaceholder(pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        }
    }
    return result;
}

}
