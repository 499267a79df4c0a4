#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/region.h"

namespace holdout {

enum class Pattern { Blotches, Flagstones, Furrows, Water };
constexpr auto EnumNames(Pattern /*pattern*/) {
    return std::to_array<std::string_view>({"Blotches", "Flagstones", "Furrows", "Water"});
}

/// A trail, a pavement or a pond, painted over what lies below it.
struct Paint {
    std::string Name;
    Region region;
    std::array<Color, 3> Colors;  ///< Dark, middle and light.
    Pattern pattern = Pattern::Blotches;
    Vec2 Tile{6, 4};  ///< A flagstone. Square ones lie in a grid, others like bricks.
    float Rough = 1;  ///< How far its edge wanders.
    float Opacity = 1;

    static void Describe(Description<Paint>& d);
};

/// The painted floor of a level: a square at height 0 around the world's origin. It has no collider.
class Ground final : public Drawable {
public:
    float Size = 400;
    std::array<Color, 3> Colors{Color::Hex(0x548F4A), Color::Hex(0x609B4C), Color::Hex(0x70A750)};
    Color Outskirts = Color::Hex(0x44865A);  ///< What the colours turn into far from the middle.
    std::vector<Paint> Paints;

    Ground() { LightmapIndex = 0; }
    static void Describe(Description<Ground>& d);

    /// Whether all within `margin` of a point shows the paint of that name, or for an empty name the bare ground.
    /// See-through paints do not count.
    bool Shows(std::string_view paint, Vec2 point, float margin) const;

    /// Tells this ground from all others of any game, and lasts as long as it does.
    const std::shared_ptr<const void>& Identity() const { return identity_; }

    void Draw(Stage& stage) const override;

private:
    std::shared_ptr<const void> identity_ = std::make_shared<char>();
};

}  // namespace holdout
