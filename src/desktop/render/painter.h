#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "desktop/render/atlas.h"
#include "engine/ui/draw_list.h"

namespace holdout {

/// Draws everything flat: the interface, and the world's texts and emoji.
class Painter {
public:
    explicit Painter(ThumbnailFn thumbnails);

    /// Paints over what the bound framebuffer holds.
    void Draw(const DrawList& list, glm::ivec2 screen);

private:
    struct Vertex {
        glm::vec4 place;  ///< On the screen, and from the centre of the quad.
        glm::vec4 color;
        glm::vec4 source;  ///< A box's half size or the texture coordinates.
        glm::vec4 measures;
        glm::vec4 border_color;
    };
    /// Vertices in a row that use one texture and one kind of paint.
    struct Batch {
        GLuint texture = 0;
        int kind = 0;
        GLint first = 0;
        GLsizei count = 0;
    };
    struct Patch;

    void Build(const DrawList& list);
    Patch PatchOf(const DrawList& list, const Quad& quad, const Quad::Rounded& box);
    Patch PatchOf(const DrawList& list, const Quad& quad, const Quad::Glyph& glyph);
    Patch PatchOf(const DrawList& list, const Quad& quad, const Quad::Picture& picture);
    GLuint TextureOf(const Sprite::Photo& photo);
    void Add(const Quad& quad, const Patch& patch);
    void Submit(glm::ivec2 screen);
    /// Made when first needed.
    const GlProgram& ProgramFor(int kind);

    Atlas atlas_;
    std::map<Sprite::Photo, GlTexture> photos_;
    std::array<std::optional<GlProgram>, 4> programs_;
    GlVertexArray layout_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace holdout
