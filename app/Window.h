#pragma once
// The game's window: an SDL2 window, resizable, with an OpenGL 3.3 core
// context (entry points through libepoxy) and no vertical sync, so the frame
// pacer alone decides the frame rate. Asks for 4x multisampling, and goes
// without when the driver refuses or draws in software.
#include <SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace app {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL's video and events (Open does it too, when not yet done).
    // False (with a log line) when they cannot start.
    bool StartVideo();
    // False (with a log line) when no window or context could be made.
    bool Open(const std::string& title, int width, int height);
    void Close();

    SDL_Window* handle() const { return window; }
    SDL_GLContext context() const { return gl; }
    engine::Vec2 size() const;          // window points, as events report them
    engine::Vec2 drawableSize() const;  // framebuffer pixels
    void Swap();

private:
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool videoStarted = false;

    bool TryOpen(const std::string& title, int width, int height, int samples);
    static bool IsSoftwareRenderer();  // of the current context
};

}  // namespace app
