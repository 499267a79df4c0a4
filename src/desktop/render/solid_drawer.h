#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "desktop/render/gl.h"
#include "engine/graphics/extent.h"
#include "engine/graphics/stage.h"

namespace holdout {

struct Mesh;

/// Draws the pieces of models with the program in use. A piece becomes a mesh when it is first drawn, and all the
/// copies of it that follow each other are one draw.
class SolidDrawer {
public:
    using Solids = std::vector<const Stage::Solid*>;

    /// The solids of `stage` that `wanted` accepts, with equal pieces together.
    static Solids Select(const Stage& stage, bool (*wanted)(const Stage::Solid&));

    /// What the model program in use was lit with. Each copy is given only the lamps that reach it, which the driver
    /// would otherwise work through at every vertex for nothing.
    struct Lamps {
        const GlProgram& program;
        std::span<const Vec4> numbers;  ///< Three for each lamp, as the program takes them.
    };
    /// The order of the copies of a piece: kept, for what blends; or free, for what hides what is behind it.
    enum class Order { Kept, Free };

    /// With a `view`, the copies that lie wholly outside what it shows are left out.
    void Draw(const Solids& solids, const Lamps* lamps = nullptr, Order order = Order::Kept,
              const Mat4* view = nullptr);
    /// Frees the meshes of models that are gone. Call it before each picture, since a new piece may reuse an address.
    void Sweep();

private:
    struct Uploaded {
        std::weak_ptr<const Model> model;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei index_count = 0;
        Vec4 bounds{0};  ///< A ball around the vertices, in the piece's own space.
        Extent box;      ///< And a box.
    };

    /// A copy to draw, and the lamps that reach it, one bit each.
    struct Copy {
        const Stage::Solid* solid;
        uint32_t lamps;
    };

    void UseLamps(const Lamps& lamps, uint32_t reaching);

    const Uploaded& MeshOf(const Stage::Solid& solid);
    /// Builds the meshes of the pieces that have none yet side by side, as there are hundreds in a level's first
    /// picture; one at a time, they would hold it up.
    void UploadNew(const Solids& solids);
    const Uploaded& Keep(const Stage::Solid& solid, const Mesh& mesh);

    std::unordered_map<const Model::Piece*, Uploaded> meshes_;
    std::vector<Copy> copies_;
    std::vector<Vec4> instances_;
    std::vector<Vec4> lamp_numbers_;
    GlBuffer instance_buffer_;
};

}  // namespace holdout
