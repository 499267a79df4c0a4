/*
 * Files each primitive under the piece that shares its bone and finish, opening a new piece where
 * there is none, and widens the extent as it goes. Merging sends the other model's primitives down
 * the same path, so both ways in keep to one piece for each pair of bone and finish.
 */
#include "engine/graphics/model.h"

#include <algorithm>

namespace holdout {
namespace {

Model::Finish FinishOf(const Primitive& primitive) {
    if (primitive.form.shape == ShapeKind::Halo) return Model::Finish::Halo;
    return primitive.color.a < 1 || primitive.form.shape == ShapeKind::Spot ? Model::Finish::Clear
                                                                            : Model::Finish::Solid;
}

Extent ExtentOf(const Form& form) {
    Extent extent{-form.size / 2.0F, form.size / 2.0F};
    if (form.shape == ShapeKind::Dome || form.shape == ShapeKind::Tuft || form.shape == ShapeKind::Spot)
        extent.min.y = 0;
    if (form.shape == ShapeKind::Spot) extent.max.y = 0;
    return extent;
}

}  // namespace

void Model::Add(const Primitive& primitive, int bone) {
    const Finish finish = FinishOf(primitive);
    auto piece =
        std::ranges::find_if(pieces, [&](const Piece& other) { return other.bone == bone && other.finish == finish; });
    if (piece == pieces.end()) piece = pieces.insert(piece, {bone, finish, {}});
    piece->primitives.push_back(primitive);
    // The pose is relative to the bone but the extent to the model, so the bone's rest pose must
    // be final before parts are added to it.
    if (finish != Finish::Halo) extent.Include(ExtentOf(primitive.form), RestPose(bone) * primitive.pose);
}

void Model::Merge(const Model& other, const Mat4& pose) {
    for (const Piece& piece : other.pieces) {
        // Merged primitives go in without a bone, so where their bone rests is baked into their
        // pose.
        const Mat4 piece_pose = pose * other.RestPose(piece.bone);
        for (Primitive primitive : piece.primitives) {
            primitive.pose = piece_pose * primitive.pose;
            Add(primitive);
        }
    }
}

}  // namespace holdout
