#pragma once

#include <string>
#include <vector>

namespace Corvantis {

/// The running program, as the game sees it: `Service<Application>()`.
struct Application {
    static std::string Version();

    std::vector<std::string> Arguments;  ///< The program's name first.
    int TargetFrameRate = 60;            ///< Frames a second; 0 or less: as many as can be drawn.
    bool IsPlaying = true;               ///< False inside the baker, which runs components without playing the game.
    bool IsRepeatable = false;           ///< Nothing may depend on how fast the machine or its threads are.
    bool QuitRequested = false;
    std::string Failure;  ///< Why the game cannot go on; the program then ends with it as an error.

    /// The program ends after this frame.
    void Quit() { QuitRequested = true; }
    void Fail(std::string reason) {
        Failure = std::move(reason);
        Quit();
    }
};

}
