/*
 * Searches the arguments held by Application for parameters given as regular expressions, and
 * reads the values that follow them. Lookups by parameter skip the program's path, while lookups
 * by a whole regex run over the joined line, path included. Parsing::ToNode prepares such a value
 * for conversion to a type.
 */
#include "framework/extensions/CommandLine.h"

#include "platform/core/Application.h"
#include "platform/core/Service.h"
#include "platform/core/Text.h"

namespace Corvantis::Arguments {
namespace {

Regex PatternFor(std::string_view parameter) {
    // The parameter is inserted unescaped, so its special characters work as regex syntax.
    return Regex("[-\\+]?" + std::string(parameter), Regex::Case::Ignore);
}

/// The program's own path is no parameter: a game installed under "maori/" has not been asked for that language.
std::span<const std::string> Parameters() {
    const std::span all(CommandLine::Args());
    // An empty list is left whole, because skipping an element it lacks would be out of range.
    return all.subspan(all.empty() ? 0 : 1);
}

}

DataNode Parsing::ToNode(std::string_view text) {
    try {
        return DataNode::Parse(ToLower(text), "argument");
    } catch (const ContentError&) {
        // Text that cannot be parsed is kept in its original letter case.
        return DataNode::Text(std::string(text));
    }
}

const std::vector<std::string>& CommandLine::Args() {
    return Service<Application>().Arguments;
}

std::string CommandLine::Value() {
    return Join(Args(), " ");
}

bool CommandLine::Matches(std::string_view argument, std::string_view parameter) {
    return PatternFor(parameter).IsMatch(argument);
}

bool CommandLine::HasParameter(std::string_view parameter) {
    const Regex pattern = PatternFor(parameter);
    return std::ranges::any_of(Parameters(), [&](const std::string& argument) { return pattern.IsMatch(argument); });
}

std::string CommandLine::GetParameter(std::string_view parameter, std::string_view defaultValue) {
    const Regex pattern = PatternFor(parameter);
    const std::span arguments = Parameters();
    // Starting at the last but one keeps `index + 1` in range, and the signed index lets short
    // lists skip the loop. For "-lang de -lang fr" it starts at 2 and returns "fr".
    for (auto index = std::ssize(arguments) - 2; index >= 0; --index) {
        if (pattern.IsMatch(arguments[index])) return arguments[index + 1];
    }
    return std::string(defaultValue);
}

std::string CommandLine::GetParameterByRegex(const Regex& regex, std::string_view defaultValue) {
    const auto groups = regex.Match(Value());
    // A pattern without a group of its own yields the default even when it matches.
    return groups && groups->size() > 1 ? (*groups)[1] : std::string(defaultValue);
}

std::string CommandLine::GetParameterByRegex(std::string_view pattern, std::string_view defaultValue) {
    return GetParameterByRegex(Regex(pattern, Regex::Case::Ignore), defaultValue);
}

}
