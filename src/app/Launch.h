#pragma once

#include <span>

#include "platform/scene/Engine.h"

namespace Corvantis {

class Window;

// What the game's own program and the tools that play it have in common.

/// Throws std::runtime_error when the assets are not where the program is.
EngineOptions GameEngineOptions(const std::vector<std::string>& gameArguments);

/// Warns of each game argument that no parameter of the game reads, most likely a mistyped option.
void WarnOfUnusedArguments(std::span<const std::string> gameArguments);

/// Puts the running engine into the window and opens the first scene. With `touch` the device reports a touch screen.
void StartGame(Window& window, bool touch);

}
