/*
 * Runs the game as a program of its own. Run answers a request for help or the version before it
 * touches assets, window or engine, and otherwise plays until the window's loop ends. An exception
 * from any step reaches main, which prints it to stderr and returns a failing exit code.
 */
#include <cstdio>
#include <random>

#include "app/Launch.h"
#include "platform/audio/Speakers.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Service.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/window/LaunchOptions.h"
#include "platform/window/Window.h"

namespace Corvantis {
namespace {

constexpr const char* Help = R"(usage: quorvel [options] [game arguments]

  --fullscreen   fill the screen
  --size WxH     open a window of this size (1280x720)
  --touch        show the touch controls, and let the mouse act as a finger
  --version      print the version
  --help         print this text

Game arguments:
  language ID    play in this language from now on
)";

void Run(const LaunchOptions& launch) {
    if (launch.Help || launch.Version) {
        // Help wins when both are asked for. The formatted string is a temporary, which lives
        // until fputs has returned.
        std::fputs(launch.Help ? Help : Format("Quorvel {0}\n", Application::Version()).c_str(), stdout);
        return;
    }

    EngineOptions options = GameEngineOptions(launch.GameArguments);
    // The cast wraps large values: 4294967295 becomes -1.
    options.Seed = static_cast<int32_t>(std::random_device()());
    // Declared before the engine, so it is destroyed after it.
    Window window({.Title = "Quorvel", .Size = launch.Size, .Fullscreen = launch.Fullscreen});
    Engine engine(std::move(options));
    // A second copy would write back a campaign that this one has moved on from, so it stops before it starts.
    Service<PreferenceStore>();
    WarnOfUnusedArguments(launch.GameArguments);
    Service<Speakers>().Open();
    StartGame(window, launch.Touch);
    window.Run(engine);
    // Looked at once the loop has ended, and thrown so that main reports it like any other error.
    if (const std::string& failure = Service<Application>().Failure; !failure.empty())
        throw std::runtime_error(failure);
}

}
}

int main(int count, char** arguments) {
    try {
        Corvantis::Run(Corvantis::LaunchOptions::Parse(std::vector<std::string>(arguments + 1, arguments + count)));
    } catch (const std::exception& error) {
        std::fputs(Corvantis::Format("quorvel: {0}\n", error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
