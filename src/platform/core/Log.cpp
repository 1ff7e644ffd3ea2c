/*
 * Turns a pattern and its arguments into one message and gives it to the installed sink, or to
 * standard error when none is set.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Object.h"

namespace Corvantis::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}

Sink SetSink(Sink sink) {
    // The previous sink is returned, so a caller can put it back later.
    return std::exchange(CurrentSink(), std::move(sink));
}

void WriteToStandardError(Severity severity, std::string_view message, const Object* context) {
    const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    const std::string about = context ? " [" + context->ToString() + "]" : "";
    std::fprintf(stderr, "%s%.*s%s\n", prefix, static_cast<int>(message.size()), message.data(), about.c_str());
}

void Write(Severity severity, std::string_view pattern, std::span<const FormatArgument> arguments,
           const Object* context) {
    // Without arguments the pattern is taken literally, so a ready-made message may contain single
    // braces without a FormatError.
    const std::string message = arguments.empty() ? std::string(pattern) : FormatList(pattern, arguments);
    if (CurrentSink()) {
        CurrentSink()(severity, message, context);
    } else {
        WriteToStandardError(severity, message, context);
    }
}

}
