#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/window/Screen.h"

namespace Corvantis {

/// The program's own part of the command line.
struct LaunchOptions {
    bool Help = false;
    bool Version = false;
    bool Fullscreen = false;
    bool Touch = false;
    Vector2Int Size = Screen::DefaultSize;
    std::vector<std::string> GameArguments;  ///< All the rest, in order.

    /// Throws std::invalid_argument for an option that is misused.
    static LaunchOptions Parse(std::span<const std::string> arguments);
};

/// Reads "1280x720". Throws std::invalid_argument for anything else.
Vector2Int ParseScreenSize(std::string_view text);

}
