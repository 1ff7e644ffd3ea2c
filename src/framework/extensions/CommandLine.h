#pragma once

#include "platform/content/Describe.h"
#include "platform/core/Text.h"

namespace Corvantis::Arguments {

namespace Parsing {

/// The text of a number, a truth value or an enumerator as the value that content would hold.
DataNode ToNode(std::string_view text);

/// The default for empty text, and for a type that has no textual form. Throws for text that is no T.
template <class T>
T Parse(std::string_view input, T defaultValue = {}) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!input.empty()) return T(input);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (!input.empty()) ReadValue(defaultValue, ToNode(input), ReadContext());
    }
    return defaultValue;
}

}

/// A parameter is a regular expression. It matches any argument that contains it, in any letter case.
namespace CommandLine {

/// As the program was started with them, its own name first.
const std::vector<std::string>& Args();
/// All of them in one line.
std::string Value();

/// Whether this one argument matches the parameter.
bool Matches(std::string_view argument, std::string_view parameter);
bool HasParameter(std::string_view parameter);
/// The argument after the last match that has one after it.
std::string GetParameter(std::string_view parameter, std::string_view defaultValue = {});

/// The first group of a match against the whole line.
std::string GetParameterByRegex(const Regex& regex, std::string_view defaultValue = {});
std::string GetParameterByRegex(std::string_view pattern, std::string_view defaultValue = {});

template <class T>
T GetParameter(std::string_view parameter, std::type_identity_t<T> defaultValue) {
    return Parsing::Parse<T>(GetParameter(parameter), defaultValue);
}

template <class T>
T GetParameterByRegex(const auto& pattern, std::type_identity_t<T> defaultValue) {
    return Parsing::Parse<T>(GetParameterByRegex(pattern), defaultValue);
}

}

}
