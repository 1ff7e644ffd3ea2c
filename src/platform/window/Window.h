#pragma once

#include <memory>
#include <string>

#include "platform/window/Screen.h"

namespace Corvantis {

class Engine;

/// A window with an OpenGL ES 3 context. It must outlive the engine that draws into it.
class Window {
public:
    struct Options {
        std::string Title;
        Vector2Int Size = Screen::DefaultSize;  ///< In the desktop's points, which may be several pixels each.
        bool Fullscreen = false;
        bool Offscreen = false;  ///< Needs no display, and shows nothing.
    };

    /// Throws std::runtime_error, saying in one line what the machine lacks.
    explicit Window(const Options& options);
    ~Window();

    /// Lets the running engine draw here.
    void Connect();
    /// Passes on what has happened since the last call: input, a new size, focus, a wish to quit.
    void PumpEvents();
    /// Shows the frame that was drawn.
    void Present();

    /// Runs frames by the real clock until the game or the player quits. Minimising the window pauses that.
    void Run(Engine& engine);

private:
    struct Native;

    void SetPaused(bool isPaused);

    std::unique_ptr<Native> _native;
    int32_t _swapInterval = -1;
    bool _isPaused = false;
};

}
