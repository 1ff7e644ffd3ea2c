#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Format.h"

namespace Corvantis {
class Object;
}

/// Messages use the placeholders of Format. One given without arguments is written as it stands. A line may name the
/// object that it is about, its context, which is kept apart from the message.
namespace Corvantis::Log {

enum class Severity { Info, Warning, Error };

using Sink = std::function<void(Severity, std::string_view message, const Object* context)>;

/// Sends the log elsewhere than to standard error (an empty sink restores that). Returns the sink that it replaces.
Sink SetSink(Sink sink);
/// The context follows the message, in brackets.
void WriteToStandardError(Severity severity, std::string_view message, const Object* context = nullptr);

void Write(Severity severity, std::string_view pattern, std::span<const FormatArgument> arguments = {},
           const Object* context = nullptr);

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

template <class... Args>
void Error(const Object& context, std::string_view pattern, const Args&... arguments) {
    Write(Severity::Error, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...},
          &context);
}

}
