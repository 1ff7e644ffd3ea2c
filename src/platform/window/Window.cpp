/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the game's frames through it. The
 * constructor sets hints, starts SDL, sets the context's attributes and then creates window and
 * context, in the order that SDL requires. Run repeats wait, events, engine frame and Present;
 * PumpEvents turns SDL events into input, focus, pause and quit calls and refreshes Screen's size.
 * While _isPaused is set, Run pumps events but runs no frames. Native owns the SDL handles.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <malloc.h>

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Service.h"
#include "platform/input/internal/InputEvents.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/internal/IgnoredLeaks.h"
#include "platform/scene/Engine.h"
#include "platform/window/FramePacer.h"

namespace Corvantis {
namespace {

constexpr uint32_t Subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

[[noreturn]] void Fail(std::string_view problem) {
    // SDL_GetError tells of SDL's latest failure, so call this straight after it.
    throw std::runtime_error(Format("{0} ({1})", problem, SDL_GetError()));
}

/// Mesa's software driver allocates and frees large buffers for every draw call. Left to its defaults, the allocator
/// hands that memory back to the system each time, which more than doubles the time of a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks under 4 MiB now come from the heap, which gives memory back only once more than 32
    // MiB lies free at its top. Larger blocks can still be mapped singly and go back when freed.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

/// SDL falls back on drivers that show nothing, and a player would be left with a program that seems to hang.
bool HasDisplay() {
    // The name is null until SDL's video part has started, so this must follow SDL_InitSubSystem.
    // A driver chosen by the hint passes, even one that shows nothing, which is how Offscreen gets
    // through.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}

struct Window::Native {
    bool IsStarted = false;
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;

    // Undoes the steps in reverse, skipping those not reached. When the Window constructor throws,
    // ~Window does not run but this does, so a half-opened window is still closed.
    ~Native() {
        if (Context) SDL_GL_DeleteContext(Context);
        if (Handle) SDL_DestroyWindow(Handle);
        if (IsStarted) SDL_QuitSubSystem(Subsystems);
    }

    // On a display with two pixels a point, SDL_GetWindowSize gives 1280x720 where
    // SDL_GL_GetDrawableSize gives 2560x1440.
    Vector2Int SizeBy(void (*measure)(SDL_Window*, int*, int*)) const {
        Vector2Int size;
        measure(Handle, &size.x, &size.y);
        return glm::max(size, 1);
    }
};

Window::Window(const Options& options) : _native(std::make_unique<Native>()) {
    const IgnoredLeaks ofTheDriver;
    KeepFreedMemory();
    if (options.Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    _native->IsStarted = SDL_InitSubSystem(Subsystems) == 0;
    if (!_native->IsStarted) Fail("there is no display to open a window on");
    if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _native->Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.Size.x, options.Size.y, flags);
    if (_native->Handle) _native->Context = SDL_GL_CreateContext(_native->Handle);
    if (!_native->Context) Fail("the graphics driver does not offer OpenGL ES 3");
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::Connect() {
    Screen::SetSize(_native->SizeBy(SDL_GL_GetDrawableSize));
    Graphics::Connect();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FeedInputEvent(event, _native->SizeBy(SDL_GetWindowSize), Screen::Size());
        if (event.type == SDL_QUIT) Service<Application>().Quit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
        if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false);  // Not every desktop says when a window is restored.
                    Engine::AnnounceFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Engine::AnnounceFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
            }
        }
    }
    Screen::SetSize(_native->SizeBy(SDL_GL_GetDrawableSize));
}

void Window::SetPaused(bool isPaused) {
    // Gaining focus and being restored may both ask for the same state; the engine hears of the
    // change once.
    if (std::exchange(_isPaused, isPaused) != isPaused) Engine::AnnouncePause(isPaused);
}

void Window::Present() {
    const int32_t wanted = std::max(Service<GraphicsQuality>().VSyncCount, 0);
    // _swapInterval starts at -1 and wanted is at least 0, so the first frame sets the interval
    // whatever it is.
    if (std::exchange(_swapInterval, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(_native->Handle);
}

void Window::Run(Engine& engine) {
    const Application& application = Service<Application>();
    FramePacer pacer;
    while (!application.QuitRequested) {
        if (_isPaused) {
            // The game stands still, and is not told of the time that passes.
            SDL_WaitEventTimeout(nullptr, 250);
            // The wait was given no event to fill, so what woke it is still queued. After 250 ms
            // the loop turns anyway and checks QuitRequested.
            PumpEvents();
            // A new pacer counts from now, so the pause is not in the next frame's seconds.
            pacer = {};
            continue;
        }
        const float seconds = pacer.NextFrame(static_cast<float>(application.TargetFrameRate));
        PumpEvents();
        engine.RunFrame(seconds);
        Present();
    }
}

}
