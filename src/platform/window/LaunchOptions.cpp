/*
 * Turns command-line words into launch settings. Parse goes through them once: known switches set
 * a flag, --size takes the next word through ParseScreenSize, and whatever is left goes to
 * GameArguments in order. Nothing is printed or acted on here, and a bad size throws.
 */
#include "platform/window/LaunchOptions.h"

#include <charconv>

#include "platform/core/Format.h"

namespace Corvantis {
namespace {

constexpr int32_t LargestSide = 8192;

/// 0 unless the text is a usable number of pixels.
int32_t ParseSide(std::string_view text) {
    int32_t side = 0;
    const char* end = text.data() + text.size();
    // The number must fill the text: "720p" stops short of the end, and empty or overflowing text
    // leaves side at 0.
    return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= LargestSide ? side : 0;
}

}

Vector2Int ParseScreenSize(std::string_view text) {
    if (const size_t cross = text.find('x'); cross != text.npos) {
        const Vector2Int size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
        if (size.x > 0 && size.y > 0) return size;
    }
    throw std::invalid_argument(Format("--size needs WxH, each from 1 to {0}, not '{1}'", LargestSide, text));
}

LaunchOptions LaunchOptions::Parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--version") {
            options.Version = true;
        } else if (argument == "--fullscreen") {
            options.Fullscreen = true;
        } else if (argument == "--touch") {
            options.Touch = true;
        } else if (argument == "--size") {
            // The value is consumed here; when --size comes last, the empty text makes
            // ParseScreenSize throw.
            options.Size = ParseScreenSize(++i < arguments.size() ? arguments[i] : "");
        } else {
            options.GameArguments.push_back(argument);
        }
    }
    return options;
}

}
