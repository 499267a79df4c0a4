/*
 * Draws into renderbuffers and hands the picture on by copying or reading it. With samples, the
 * picture is first merged into a second framebuffer; without them that step is skipped. Both ways
 * out call Resolve first, which leaves the finished picture bound for reading.
 */
#include "desktop/render/render_target.h"

#include <algorithm>

namespace holdout {
namespace {

void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

// Reads from whatever is bound for reading, so the caller binds the source first. Afterwards `to`
// is bound for both uses, ready for a further copy or read.
void Copy(GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), multisampled_(samples > 0) {
    const FramebufferScope scope;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Name());
    Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (!multisampled_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Name());
    Attach(resolved_color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Name());
    glViewport(0, 0, size_.x, size_.y);
}

/// Samples can only be merged into a buffer of the very same format, which a window's need not be.
void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Name());
    if (multisampled_) Copy(resolved_.Name(), size_);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    Resolve();
    Copy(framebuffer, size_);
}

Pixels RenderTarget::Read() const {
    Resolve();
    Pixels pixels(size_.x, size_.y);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // OpenGL's first row is the bottom one, so rows trade places: of five, 0 swaps with 4, 1 with
    // 3, and the middle one stays.
    for (int y = 0; y < size_.y / 2; ++y)
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y + 1), &pixels.At(0, size_.y - 1 - y));
    return pixels;
}

}  // namespace holdout
