#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Corvantis {

/// The names of an `enum class`'s values are taken from the compiler, so nobody lists them twice. Only the values
/// from FirstNamedEnumValue to 45 are found.
inline constexpr int FirstNamedEnumValue = -2;
inline constexpr int NamedEnumValueCount = 48;

namespace Detail {

template <auto... Values>
constexpr const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

using EnumNameTable = std::array<std::string_view, NamedEnumValueCount>;
EnumNameTable ParseEnumNames(std::string_view signature);

}

/// Indexed from FirstNamedEnumValue; empty where a number has no name.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static const Detail::EnumNameTable names = []<int... Index>(std::integer_sequence<int, Index...>) {
        return Detail::ParseEnumNames(Detail::SignatureWith<static_cast<Enum>(Index + FirstNamedEnumValue)...>());
    }
    (std::make_integer_sequence<int, NamedEnumValueCount>());
    return names;
}

/// The value's name, or its number when it has none.
std::string EnumToString(int value, std::span<const std::string_view> names);

template <class Enum>
std::string EnumToString(Enum value) {
    return EnumToString(static_cast<int>(value), EnumNames<Enum>());
}

}
