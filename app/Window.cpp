/*
 * Opens an SDL window with an OpenGL context, presents its frames and tears both down. Open starts
 * SDL video, then has TryOpen make a plain window, whose context tells IsSoftwareRenderer whether
 * a multisampled replacement is worth making. The window, gl and videoStarted fields record what
 * currently exists, and Close uses them to release just that.
 */
#include "app/Window.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace app {

Window::~Window() { Close(); }

// On failure both handles are left null. Existing handles are overwritten, so the caller must
// release them first.
bool Window::TryOpen(const std::string& title, int width, int height, int samples) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before either call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return false;
    gl = SDL_GL_CreateContext(window);
    if (!gl) {
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}

// Needs no explicit make-current after TryOpen, since SDL_GL_CreateContext leaves the new context
// current. Without a context glGetString gives null, which counts as not software.
bool Window::IsSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string name = renderer;
    return name.find("llvmpipe") != std::string::npos ||
           name.find("softpipe") != std::string::npos || name.find("swrast") != std::string::npos;
}

bool Window::StartVideo() {
    // SDL counts subsystem starts, so starting once matches the single quit in Close.
    if (videoStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error("Window: SDL video could not start: {}", SDL_GetError());
        return false;
    }
    videoStarted = true;
    return true;
}

bool Window::Open(const std::string& title, int width, int height) {
    if (!StartVideo()) return false;
    // A plain window first, and only on a graphics card again with 4x
    // multisampled edges: a software renderer would work out every sample
    // on the CPU (a quarter of the frame rate for smoother edges), and even
    // asking it for a multisampled window costs a good part of start-up.
    bool opened = TryOpen(title, width, height, 0);
    if (opened && !IsSoftwareRenderer()) {
        // The sample count is fixed at window creation, so the window itself must be remade.
        // Clearing both handles keeps Close from freeing them twice if the retries fail.
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        gl = nullptr;
        window = nullptr;
        opened = TryOpen(title, width, height, 4) || TryOpen(title, width, height, 0);
    }
    if (!opened) {
        engine::Log::Error("Window: no OpenGL 3.3 core window: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(0);
    // epoxy encodes the version as major * 10 + minor: 4.6 gives 46, split below into 46 / 10 = 4
    // and 46 % 10 = 6.
    if (epoxy_gl_version() < 33) {
        engine::Log::Error("Window: OpenGL {}.{} found, 3.3 is needed", epoxy_gl_version() / 10,
                           epoxy_gl_version() % 10);
        return false;
    }
    engine::Log::Info(
        "Window: {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
    return true;
}

// Releases in reverse order of creation. Resetting each field makes a second call, such as the
// destructor's, do nothing.
void Window::Close() {
    if (gl) SDL_GL_DeleteContext(gl);
    gl = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted = false;
}

engine::Vec2 Window::size() const {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return engine::Vec2(static_cast<float>(w), static_cast<float>(h));
}

// Differs from size() on high-DPI displays: at 2x scaling an 800-point width can be 1600 pixels.
// Gives 0 by 0 without a window.
engine::Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return engine::Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Window::Swap() {
    if (window) SDL_GL_SwapWindow(window);
}

}  // namespace app
