#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Format.h"

/// Messages use the placeholders of Format. One given without arguments is written as it stands.
namespace Corvantis::Log {

enum class Severity { Info, Warning, Error };

using Sink = std::function<void(Severity, std::string_view message)>;

/// Sends the log elsewhere than to standard error (an empty sink restores that). Returns the sink that it replaces.
Sink SetSink(Sink sink);
void WriteToStandardError(Severity severity, std::string_view message);

void Write(Severity severity, std::string_view pattern, std::span<const FormatArgument> arguments = {});

template <class... Args>
void Info(std::string_view pattern, const Args&... arguments) {
    Write(Severity::Info, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
    Write(Severity::Warning, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
    Write(Severity::Error, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}
