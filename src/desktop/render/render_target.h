#pragma once

#include "desktop/render/gl.h"
#include "engine/ui/pixels.h"

namespace holdout {

/// A picture with a depth buffer to draw into.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size_; }
    void Bind() const;
    /// Copies the picture into a framebuffer of the same size, which is left bound.
    void CopyTo(GLuint framebuffer) const;
    Pixels Read() const;

private:
    void Resolve() const;

    glm::ivec2 size_;
    bool multisampled_;
    GlFramebuffer drawn_;
    GlFramebuffer resolved_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlRenderbuffer resolved_color_;
};

}  // namespace holdout
