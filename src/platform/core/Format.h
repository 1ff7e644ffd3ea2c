#pragma once

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/EnumNames.h"

namespace Corvantis {

class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A value for a placeholder. Numbers stay numbers until their format is known; the rest becomes text at once.
class FormatArgument {
public:
    using Value = std::variant<int64_t, uint64_t, float, double, std::string>;

    template <class T>
    FormatArgument(const T& value) : _value(Convert(value)) {}

    const Value& Get() const { return _value; }

private:
    template <class T>
    static Value Convert(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_enum_v<T>) {
            return EnumToString(value);
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::unsigned_integral<T>) {
            return static_cast<uint64_t>(value);
        } else if constexpr (std::floating_point<T>) {
            return value;
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return fmt::format("{}", value);
        }
    }

    Value _value;
};

/// Fills placeholders of the form {index[,width][:format]}; "{{" and "}}" are plain braces.
///
/// Number formats: F2 (fixed decimals), N0 (the same with thousands separators), P0 (per cent), D3 (whole, padded
/// with zeros), X2 (hexadecimal), and pictures such as 00, 0.0# or #,##0. Without one, a float takes the fewest digits
/// that identify it. Throws FormatError for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}
