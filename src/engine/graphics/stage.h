#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/graphics/view.h"

namespace holdout {

class Content;
class Ground;
class Object;
class Sprite;
class World;

/// All that one picture of the world shows, gathered from its drawables. It points into them, so it is good until the
/// game's next frame. Gathering needs no graphics.
class Stage {
public:
    enum class Shade { None, Moving, Baked };

    struct Solid {
        const Model* model;
        const Model::Piece* piece;
        Mat4 pose;
        Material material;
        Shade shade;
        bool in_view;  ///< Otherwise only its shadow may be.
    };

    struct Glow {
        Vec3 position;
        float radius;
        Color color;
    };

    /// A sprite or a text that faces the camera.
    struct Sign {
        Vec3 position{0};
        float size = 0;
        float degrees = 0;
        Color color{};
        const Sprite* sprite = nullptr;
        std::string_view text{};
    };

    /// Where something stands on the ground and darkens it.
    struct Footprint {
        Vec2 middle;
        float radius;
        Shade shade = Shade::Baked;
    };

    std::vector<Solid> solids;
    std::vector<Glow> glows;
    std::vector<Sign> signs;
    std::vector<Footprint> footprints;
    const Ground* ground = nullptr;

    /// Empties the stage for another picture. With a view, it leaves out what lies outside, except for things within
    /// `shadow_reach` that cast shadows.
    void Reset(const Content& content, const std::optional<View>& view = std::nullopt, float shadow_reach = 0);
    void AddWorld(World& world);
    /// What a template would show if it were created.
    void AddTemplate(const Object& object);

    bool SeesEverything() const { return !frustum_; }
    /// Whether a ball, or its shadow, may be in the picture.
    bool Sees(Vec3 center, float radius) const { return Outside(center) <= radius + shadow_reach_; }

    /// A model in its rest pose.
    void AddModel(const Model& model, const Mat4& pose, const Material& material, Shade shade);
    /// The same, with a footprint if it stands on the ground and casts a shadow.
    void AddProp(const Model& model, const Mat4& pose, const Material& material, Shade shade);
    void AddPiece(const Model& model, const Model::Piece& piece, const Mat4& pose, const Material& material,
                  Shade shade);
    void AddGlow(Vec3 position, float radius, Color color);
    void AddSign(const Sign& sign);

    /// The model that a sprite is a picture of, or null.
    const Model* ModelOf(const Sprite& sprite);

    static Footprint FootprintOf(const Model& model, const Mat4& pose);

private:
    /// How far a point, or an upright box around it, lies outside the view; negative inside.
    float Outside(Vec3 center, Vec3 half_size = Vec3(0)) const;
    void Place(Solid solid);

    const Content* content_ = nullptr;
    std::optional<std::array<Vec4, 6>> frustum_;
    float shadow_reach_ = 0;
    std::map<std::string, ModelPtr, std::less<>> sprite_models_;
};

}  // namespace holdout
