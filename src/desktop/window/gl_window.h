#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace holdout {

enum class Display { Screen, Offscreen };

/// A window with a current OpenGL ES 3.0 context; offscreen, only the context is of use.
class GlWindow {
public:
    /// Fails, saying what to install, when there is no display or no OpenGL.
    GlWindow(Display display, glm::ivec2 size);

    SDL_Window* Handle() const { return window_.get(); }
    /// In pixels, of which a dense display has several to each of the desktop's points.
    glm::ivec2 Size() const;
    /// Shows what has been drawn.
    void Present();
    void ToggleFullScreen();

private:
    struct Video {
        explicit Video(Display display);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace holdout
