#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/extent.h"
#include "engine/graphics/primitive.h"

namespace holdout {

/// A composed figure or prop: its primitives, sorted into pieces that can each be drawn as one mesh.
/// Meshes are made only by whoever draws it, so a game without a window never pays for them.
struct Model : std::enable_shared_from_this<Model> {
    static constexpr int kNoBone = -1;

    struct Bone {
        std::string name;
        int parent = kNoBone;
        Vec3 position{0};  ///< The rest pose, relative to the parent.
        Quat rotation = kNoRotation;
        Mat4 rest{1};  ///< The rest pose, relative to the model.
    };

    enum class Finish { Solid, Clear, Halo };

    struct Piece {
        int bone = kNoBone;
        Finish finish = Finish::Solid;
        std::vector<Primitive> primitives;  ///< Relative to the bone.
    };

    std::vector<Bone> bones;
    std::vector<Piece> pieces;
    Extent extent;  ///< Around the rest pose, halos left out.

    void Add(const Primitive& primitive, int bone = kNoBone);

    /// Adds all of `other`, frozen in its rest pose and placed by `pose`.
    void Merge(const Model& other, const Mat4& pose);

    Mat4 RestPose(int bone) const { return bone == kNoBone ? Mat4(1) : bones[bone].rest; }
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace holdout
