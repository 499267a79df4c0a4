/*
 * Opens an SDL window with an OpenGL ES context, on the screen or on SDL's offscreen driver. The
 * video subsystem, the window and the context are made in that order, each needing the one before,
 * and members are destroyed in reverse.
 */
#include "desktop/window/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "engine/core/failure.h"

namespace holdout {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

[[noreturn]] void FailWithoutGl() {
    Fail(fmt::format("OpenGL ES 3.0 is not available ({}); install libgl1-mesa-dri, libegl1 and libgles2",
                     SDL_GetError()));
}

/// Without a display SDL falls back, silently, on a driver that shows nothing.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* OpenWindow(glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Holdout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) FailWithoutGl();
    return window;
}

}  // namespace

GlWindow::Video::Video(Display display) {
    // SDL would otherwise catch SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise each touch would arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a driver, GLX ends the process before we can say what is missing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Looking for Wayland where it cannot be prints a complaint of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // A plain hint would lose to a driver named in the environment.
    if (display == Display::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (display == Display::Offscreen && !started) FailWithoutGl();
    // ShowsNothing may be asked only after a successful start: before that SDL has no driver name
    // to give, only null.
    if (display == Display::Screen && (!started || ShowsNothing())) {
        // The destructor does not run for a constructor that fails, so the subsystem is shut down
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("there is no display; start the game from a desktop, or install xvfb and use xvfb-run");
    }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Display display, glm::ivec2 size)
    : video_(display),
      window_(OpenWindow(size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) FailWithoutGl();
    if (display == Display::Offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    // Makes Present wait for the display's refresh; it applies to the context just created, which
    // is current.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_.get()); }

void GlWindow::ToggleFullScreen() {
    // The desktop kind of full screen contains the SDL_WINDOW_FULLSCREEN bit, so this test finds
    // it too.
    const bool is_full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), is_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace holdout
