/*
 * Checks how the program meets the system: its command line, its frame rate and its window's
 * events. The first two tests call the parser and the pacer directly. The last one pushes SDL
 * events into the queue, pumps the window, and reads what a component in the scene heard of them.
 */
#include <SDL.h>

#include "platform/core/Application.h"
#include "platform/core/Stopwatch.h"
#include "platform/window/FramePacer.h"
#include "platform/window/LaunchOptions.h"
#include "support/PictureTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;
using Arguments = std::vector<std::string>;

TEST(LaunchOptions, TakesItsOwnAndLeavesTheRestToTheGame) {
    const auto options = LaunchOptions::Parse(Arguments{"-language", "--size", "640x480", "mi", "--touch", "--odd"});
    EXPECT_EQ(options.Size, Vector2Int(640, 480));
    EXPECT_TRUE(options.Touch);
    EXPECT_FALSE(options.Fullscreen);
    EXPECT_THAT(options.GameArguments, ElementsAre("-language", "mi", "--odd"));

    EXPECT_THROW(LaunchOptions::Parse(Arguments{"--size"}), std::invalid_argument);
    // In turn: no height, no width, zero, a negative width, a third number, and a width too large
    // for 32 bits.
    for (const char* size : {"640", "x480", "0x0", "-1x5", "640x480x2", "99999999999x1"}) {
        EXPECT_THROW(ParseScreenSize(size), std::invalid_argument) << size;
    }
}

TEST(FramePacer, NeverRunsFasterThanItsRate) {
    const Stopwatch stopwatch;
    FramePacer pacer;
    float reported = 0;
    for (int32_t frame = 0; frame < 5; ++frame) reported += pacer.NextFrame(200);
    // Five frames at 200 a second take 5 * 0.005 = 0.025 seconds, less a little for rounding.
    EXPECT_GE(reported, 0.0249f);
    EXPECT_LE(reported, stopwatch.Seconds() + 1e-4);
}

struct Listener : Component {
    std::vector<std::string> Heard;

    void OnApplicationFocus(bool hasFocus) override { Heard.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Heard.push_back(isPaused ? "pause" : "resume"); }
};

using WindowEvents = PictureTest;

TEST_F(WindowEvents, BecomeFocusPauseAndQuitNotices) {
    // Empties the queue of what opening the window left there, before there is a listener to hear
    // it.
    TheWindow.PumpEvents();
    const auto& listener = Make<Listener>();
    for (const uint8_t change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    TheWindow.PumpEvents();
    // Five changes give four notices: the first RESTORED comes while nothing is paused, so it is
    // not reported.
    EXPECT_THAT(listener.Heard, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_TRUE(Service<Application>().QuitRequested);
}

}
}
