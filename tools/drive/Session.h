#pragma once

#include "drive/Devices.h"
#include "drive/FrameStatistics.h"
#include "platform/scene/Engine.h"
#include "platform/window/Window.h"

namespace Corvantis::Drive {

struct Options {
    int32_t Seed = 0;
    float FramesPerSecond = 60;
    Vector2Int Size = Screen::DefaultSize;
    bool Touch = false;
    bool Draw = false;
    std::string Listen;  ///< A WAV file for what the game plays. Empty: the game is silent.
    std::string Script;  ///< A path, or "-" for standard input.
    std::vector<std::string> GameArguments;

    /// Throws std::invalid_argument.
    static Options Parse(std::span<const std::string> arguments);
};

/// The real game, offscreen, on a clock that moves only when it is told to.
class Session {
public:
    explicit Session(const Options& options);

    Drive::Devices& Devices() { return _devices; }
    FrameStatistics& Statistics() { return _statistics; }
    bool HasTouch() const { return _options.Touch; }

    /// One frame of the script's rate, or of that many seconds. None runs while the window is minimised, as in the
    /// game.
    void RunFrame(double seconds = 0);
    /// Writes what was heard since the start to the file of `--listen`, if one was given. Throws std::runtime_error.
    void SaveRecording() const;
    /// Runs frames until the condition, which is tested before each, holds. False when the seconds pass first, or the
    /// game quits.
    bool RunUntil(FunctionRef<bool()> condition, float seconds);

    /// What a desktop tells the game as it minimises the window and brings it back.
    void SetMinimised(bool isMinimised);
    /// Resizes the window, as the player may drag it to any size.
    void Resize(Vector2Int size);
    /// What a desktop tells the game as the player closes its window: the game quits once the frame under way ends.
    void Close();

private:
    Options _options;
    Window _window;
    Engine _engine;
    Drive::Devices _devices;
    FrameStatistics _statistics;
    bool _isMinimised = false;
    std::vector<float> _heard;  ///< Left and right in turn.
};

}
