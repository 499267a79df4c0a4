/*
 * Gathers what one picture shows into lists of solids, glows, signs and footprints. `Reset` comes
 * first, as it sets the content and the view that later calls rely on. Drawables then add their
 * models, which are tested against the view and split into pieces; halo pieces end up as glows.
 */
#include "engine/graphics/stage.h"

#include <utility>

#include "engine/graphics/drawable.h"
#include "engine/graphics/model_ref.h"
#include "engine/ui/sprite.h"

namespace holdout {
namespace {

float ScaleOf(const Mat4& pose) {
    // The longest axis wins, so a scale of (1, 3, 2) gives 3.
    return std::sqrt(std::max({LengthSquared(pose[0]), LengthSquared(pose[1]), LengthSquared(pose[2])}));
}

}  // namespace

void Stage::Reset(const Content& content, const std::optional<View>& view, float shadow_reach) {
    solids.clear();
    glows.clear();
    signs.clear();
    footprints.clear();
    ground = nullptr;
    // Models found for sprites are kept from picture to picture, but belong to one content.
    if (std::exchange(content_, &content) != &content) sprite_models_.clear();
    frustum_ = view ? std::optional(FrustumOf(view->Projection())) : std::nullopt;
    shadow_reach_ = shadow_reach;
}

void Stage::AddWorld(World& world) {
    for (const Drawable& drawable : world.All<Drawable>()) {
        if (drawable.IsEnabled()) drawable.Draw(*this);
    }
}

// Inactive children are skipped with all below them, while the given object's own active state is
// not asked.
void Stage::AddTemplate(const Object& object) {
    for (const Component* component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component);
        if (drawable != nullptr && drawable->IsEnabled()) drawable->Draw(*this);
    }
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) AddTemplate(*child);
    }
}

float Stage::Outside(Vec3 center, Vec3 half_size) const {
    float outside = std::numeric_limits<float>::lowest();
    // Without a view everything counts as deep inside, so nothing is left out.
    if (!frustum_) return outside;
    for (const Vec4& plane : *frustum_) {
        // The planes look inward, so the negated product is the distance outside. The second
        // product is the box's reach towards the plane: a centre 5 outside with a reach of 2 gives
        // 3.
        outside = std::max(outside, -glm::dot(plane, Vec4(center, 1)) - glm::dot(glm::abs(Vec3(plane)), half_size));
    }
    return outside;
}

void Stage::AddModel(const Model& model, const Mat4& pose, const Material& material, Shade shade) {
    constexpr float kHaloReach = 2;
    Extent placed;
    placed.Include(model.extent, pose);
    const float outside = Outside(placed.Center(), placed.Size() / 2.0F) - kHaloReach;
    // With a shadow reach of 10, a model 7 outside is kept for its shadow, but dropped if its
    // shade is `None`.
    if (outside > (shade == Shade::None ? 0 : shadow_reach_)) return;
    for (const Model::Piece& piece : model.pieces) {
        Place({&model, &piece, piece.bone == Model::kNoBone ? pose : pose * model.RestPose(piece.bone), material, shade,
               outside <= 0});
    }
}

void Stage::AddProp(const Model& model, const Mat4& pose, const Material& material, Shade shade) {
    constexpr float kLowestShadow = 1.5F;
    const size_t before = solids.size();
    AddModel(model, pose, material, shade);
    // No new solid means the model was out of reach, invisible or made of halos alone.
    if (solids.size() == before || shade == Shade::None || material.Tint.a < 1) return;
    Extent placed;
    placed.Include(model.extent, pose);
    // Leaves out what floats more than 1 above the ground or is too low to darken it.
    if (placed.min.y > 1 || placed.max.y < kLowestShadow) return;
    footprints.push_back(FootprintOf(model, pose));
    footprints.back().shade = shade;
}

void Stage::AddPiece(const Model& model, const Model::Piece& piece, const Mat4& pose, const Material& material,
                     Shade shade) {
    // Not tested against the view, and `pose` must already include the bone's.
    Place({&model, &piece, pose, material, shade, true});
}

void Stage::Place(Solid solid) {
    const Color tint = solid.material.Tint;
    if (tint.a <= 0) return;
    if (solid.piece->finish != Model::Finish::Halo) return solids.push_back(solid);
    for (const Primitive& halo : solid.piece->primitives) {
        constexpr float kStrength = 0.45F;
        const Mat4 pose = solid.pose * halo.pose;
        // An opaque halo gets the default strength: with a tint alpha of 0.5 that is 0.225, while
        // a halo alpha of 0.8 gives 0.4.
        const float opacity = (halo.color.a < 1 ? halo.color.a : kStrength) * tint.a;
        AddGlow(pose[3], halo.form.size.x / 2 * ScaleOf(pose),
                {halo.color.r * tint.r, halo.color.g * tint.g, halo.color.b * tint.b, opacity});
    }
}

void Stage::AddGlow(Vec3 position, float radius, Color color) {
    if (Outside(position) <= radius) glows.push_back({position, radius, color});
}

void Stage::AddSign(const Sign& sign) {
    constexpr float kWidestSign = 20;
    if (Outside(sign.position) <= kWidestSign) signs.push_back(sign);
}

const Model* Stage::ModelOf(const Sprite& sprite) {
    const auto* thumbnail = sprite.As<Thumbnail>();
    if (thumbnail == nullptr || thumbnail->isTemplate) return nullptr;
    ModelPtr& model = sprite_models_[thumbnail->name];
    // A name without a model stays null here and is looked up again next time. The map shares
    // ownership, so the returned pointer lasts until the map is cleared.
    if (!model) model = FindModel(*content_, thumbnail->name);
    return model.get();
}

/// A long wall gets the patch of its thickness, not of its length.
Stage::Footprint Stage::FootprintOf(const Model& model, const Mat4& pose) {
    const Vec3 middle = pose * Vec4(model.extent.Center(), 1);
    const Vec3 size = model.extent.Size() * ScaleOf(pose);
    // A wall of 10 by 1 gets min(5, 1) = 1, a block of 4 by 4 gets min(2, 4) = 2.
    return {{middle.x, middle.z}, std::min(std::max(size.x, size.z) / 2, std::min(size.x, size.z))};
}

}  // namespace holdout
