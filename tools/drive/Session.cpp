/*
 * Sets up the game from command-line options and lets a script move it on frame by frame. The
 * constructor brings up window, engine and devices, then starts the game; after that, time passes
 * only through RunFrame, which RunUntil repeats. Each frame is measured, and with a recording
 * wanted its sound is appended to a buffer that SaveRecording writes out at the end. Minimising
 * and closing are played as the SDL events that a desktop would send.
 */
#include "drive/Session.h"

#include <fstream>

#include "app/Launch.h"
#include "drive/Words.h"
#include "platform/audio/Speakers.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Service.h"
#include "platform/render/Graphics.h"
#include "platform/window/LaunchOptions.h"

namespace Corvantis::Drive {
namespace {

void PushWindowEvent(uint8_t happening) {
    // Names the window of the current OpenGL context, so one must be current on this thread.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT,
                               .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                               .event = happening}};
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

EngineOptions EngineOptionsFor(const Options& options) {
    EngineOptions engine = GameEngineOptions(options.GameArguments);
    engine.AssetFolders.push_back(Engine::FolderBesideProgram("test-assets"));
    engine.Seed = options.Seed;
    engine.IsRepeatable = true;
    return engine;
}

}

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves on to the option's value, so the loop does not see it again. `argument` still
        // refers to the option, as the messages need. A missing value comes out as an empty
        // string.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : std::string(); };
        const auto number = [&](double min, double max) {
            // A missing or malformed number becomes min - 1, which the range check turns down like
            // any other: "--fps x" gives 0, below 1.
            const double given = ParseNumber(value()).value_or(min - 1);
            if (given >= min && given <= max) return given;
            throw std::invalid_argument(Format("{0} needs a number from {1:F0} to {2:F0}", argument, min, max));
        };
        if (argument == "--") {
            // All that follows the "--" goes to the game unread, even if it looks like an option
            // here.
            options.GameArguments.assign(arguments.begin() + i + 1, arguments.end());
            break;
        } else if (argument == "--seed") {
            options.Seed = static_cast<int32_t>(number(INT32_MIN, INT32_MAX));
        } else if (argument == "--fps") {
            options.FramesPerSecond = static_cast<float>(number(1, 1000));
        } else if (argument == "--size") {
            options.Size = ParseScreenSize(value());
        } else if (argument == "--touch") {
            options.Touch = true;
        } else if (argument == "--draw") {
            options.Draw = true;
        } else if (argument == "--listen") {
            options.Listen = value();
            if (options.Listen.empty()) throw std::invalid_argument("--listen needs a file");
        } else if (options.Script.empty() && !argument.starts_with("--")) {
            options.Script = argument;
        } else {
            throw std::invalid_argument(Format("did not expect '{0}'", argument));
        }
    }
    if (options.Script.empty()) throw std::invalid_argument("expected a script, or - for standard input");
    return options;
}

Session::Session(const Options& options)
    : _options(options),
      _window({.Size = options.Size, .Offscreen = true}),
      _engine(EngineOptionsFor(options)),
      _devices(_window, options.Seed) {
    // Drawing and the loopback are settled before the game starts, so that its start already runs
    // under them.
    Graphics::SetDrawsScreen(options.Draw);
    if (!options.Listen.empty()) Service<Speakers>().OpenLoopback();
    StartGame(_window, options.Touch);
}

void Session::RunFrame(double seconds) {
    // Events are still pumped, or the window could not hear that it is restored.
    if (_isMinimised) return _window.PumpEvents();
    const double step = seconds > 0 ? seconds : 1.0 / _options.FramesPerSecond;
    _statistics.Measure([&] {
        _window.PumpEvents();
        _engine.RunFrame(step);
        // Inside the measured call, so that the wait for drawing counts towards the frame.
        if (_options.Draw) Graphics::Finish();
    });
    if (_options.Listen.empty()) return;
    // Each frame hears as much as its time on the clock, so that the sound keeps pace with the game.
    const size_t before = _heard.size();
    // Two floats for each moment, left and right: at a rate of 48000, a step of 1/60 s would add 2
    // * 800.
    _heard.resize(before + 2 * static_cast<size_t>(std::lround(Speakers::LoopbackRate * step)));
    Service<Speakers>().Render(std::span(_heard).subspan(before));
}

void Session::SaveRecording() const {
    if (_options.Listen.empty()) return;
    // A WAV file of 32-bit floating-point samples, in two channels.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto half = [](uint16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); };
    // The format keeps its sizes in 32 bits, which bounds the length of a recording.
    const auto bytes = static_cast<uint32_t>(_heard.size() * sizeof(float));
    // 36 is what follows the first eight bytes, samples aside: 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the data chunk's head. Format 3 is floating point; two channels of 4 bytes
    // make 8 bytes a moment. The numbers are copied as they lie in memory, which suits the format
    // on little-endian machines.
    const std::string header = "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + half(3) + half(2) +
                               word(Speakers::LoopbackRate) + word(Speakers::LoopbackRate * 8) + half(8) + half(32) +
                               "data" + word(bytes);
    std::ofstream file(_options.Listen, std::ios::binary);
    file << header;
    file.write(reinterpret_cast<const char*>(_heard.data()), bytes);
    // Flushing brings out errors that buffering would hide, and a file that never opened fails
    // here too.
    if (!file.flush()) throw std::runtime_error(Format("cannot write {0}", _options.Listen));
}

bool Session::RunUntil(FunctionRef<bool()> condition, float seconds) {
    // The 0.01 keeps a product that rounds to just above a whole number from costing an extra
    // frame: 1.5 s at 60 gives 89.99, hence 90. With 0 seconds the condition is tested once and no
    // frame runs. A minimised window uses up the count as well, so the loop ends.
    for (int32_t frames = CeilToInt(seconds * _options.FramesPerSecond - 0.01f); !condition(); --frames) {
        if (frames <= 0 || Service<Application>().QuitRequested) return false;
        RunFrame();
    }
    return true;
}

void Session::SetMinimised(bool isMinimised) {
    // Asking for the state it is already in sends nothing.
    if (std::exchange(_isMinimised, isMinimised) == isMinimised) return;
    using Happenings = std::array<uint8_t, 2>;
    // Coming back mirrors going away: focus is lost first and regained last.
    const Happenings happenings = isMinimised ? Happenings{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}
                                              : Happenings{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED};
    for (const uint8_t happening : happenings) PushWindowEvent(happening);
    // Pumped at once, since no frame runs while minimised that would deliver them.
    _window.PumpEvents();
}

void Session::Resize(Vector2Int size) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
}

void Session::Close() {
    // As SDL tells of the last window closing.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{.quit = {.type = SDL_QUIT}};
    if (SDL_PushEvent(&quit) < 0) throw std::runtime_error(SDL_GetError());
    _window.PumpEvents();
}

}
