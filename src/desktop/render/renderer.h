#pragma once

#include <memory>

#include "engine/ui/pixels.h"

namespace holdout {

class App;
class Content;
struct Thumbnail;

/// `Rich` has a shadow map and smooth edges. `Cheap` is for a computer that draws without a graphics processor.
enum class Quality { Rich, Cheap };

/// Draws a game as it stands: the world through its main camera, then the interface.
/// An OpenGL ES 3.0 context must be current for as long as it lives.
class Renderer {
public:
    explicit Renderer(Quality quality);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// What the current context can draw at full speed.
    static Quality BestQuality();

    /// Into the framebuffer that is bound.
    void Draw(App& app, int width, int height);
    /// Does one piece of the work that a level's first picture would otherwise wait for, such as the driver's own
    /// preparations; for moments when nothing else is due. False once nothing is left.
    bool WarmUp(const Content& content);
    Pixels Capture(App& app, int width, int height);
    /// The picture that the interface outlines to make an icon.
    Pixels Portray(const Content& content, const Thumbnail& thumbnail, int side);

private:
    class Passes;

    std::unique_ptr<Passes> passes_;
};

}  // namespace holdout
