#pragma once

#include <unordered_map>
#include <vector>

#include "desktop/render/gl.h"
#include "engine/graphics/stage.h"

namespace holdout {

/// Draws the pieces of models with the program in use. A piece becomes a mesh when it is first drawn, and all the
/// copies of it that follow each other are one draw.
class SolidDrawer {
public:
    using Solids = std::vector<const Stage::Solid*>;

    /// The solids of `stage` that `wanted` accepts, with equal pieces together.
    static Solids Select(const Stage& stage, bool (*wanted)(const Stage::Solid&));

    void Draw(const Solids& solids);
    /// Frees the meshes of models that are gone. Call it before each picture, since a new piece may reuse an address.
    void Sweep();

private:
    struct Uploaded {
        std::weak_ptr<const Model> model;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei index_count = 0;
    };

    const Uploaded& MeshOf(const Stage::Solid& solid);

    std::unordered_map<const Model::Piece*, Uploaded> meshes_;
    std::vector<Vec4> instances_;
    GlBuffer instance_buffer_;
};

}  // namespace holdout
