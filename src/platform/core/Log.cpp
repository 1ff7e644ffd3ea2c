#include "platform/core/Log.h"

#include <cstdio>

namespace Corvantis::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void WriteToStandardError(Severity severity, std::string_view message) {
    const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Write(Severity severity, std::string_view pattern, std::span<const FormatArgument> arguments) {
    const std::string message = arguments.empty() ? std::string(pattern) : FormatList(pattern, arguments);
    if (CurrentSink()) {
        CurrentSink()(severity, message);
    } else {
        WriteToStandardError(severity, message);
    }
}

}
