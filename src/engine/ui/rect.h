#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/box.h"

namespace holdout {

/// One side of a rectangle: a number, `fit` for as much as its text or layout needs, or `fill` for all the room.
struct Length {
    enum class Rule { Fill, Fixed, Fit };

    Rule rule = Rule::Fill;
    float units = 0;

    Length() = default;
    Length(float fixed) : rule(Rule::Fixed), units(fixed) {}

    void Read(const DataNode& node, Reader& reader);
    DataNode Write() const;
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Align /*unused*/) {
    return std::to_array<std::string_view>(
        {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
}

/// The share of the spare room that lies to the left and above.
inline Vec2 ShareOf(Align align) { return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.F; }

/// Where an object lies in its parent's rectangle; one without a `Rect` fills it. The object's own pose comes on
/// top: its local position shifts it (y up), and its scale and its turn about z work from its centre.
class Rect final : public Component {
public:
    /// Distances from the parent's sides. With neither or both of a pair it is centred in what is left.
    std::optional<float> Left, Right, Top, Bottom;
    Length Width, Height;
    Vec2 MaxSize{1e6F};
    /// The part of the parent that the distances start from, in shares of it from the bottom left.
    Vec2 AnchorMin{0};
    Vec2 AnchorMax{1};
    /// Keeps a `Layout` on the parent from placing it.
    bool Floats = false;
    /// Of the object and all below it.
    float Opacity = 1;

    static void Describe(Description<Rect>& d);

    Edges Margins() const { return {Left.value_or(0), Top.value_or(0), Right.value_or(0), Bottom.value_or(0)}; }
};

/// Lines up the shown children. Along the line, those that `fill` share what the others leave.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind Flow = Kind::Row;
    Vec2 Spacing{0};
    Edges Padding;
    holdout::Align Align = Align::Center;
    /// The size of each child of a grid, which has as many columns as there is room for.
    Vec2 Cell{100};

    static void Describe(Description<Layout>& d);
};

constexpr auto EnumNames(Layout::Kind /*unused*/) { return std::to_array<std::string_view>({"Row", "Column", "Grid"}); }

/// Hides whatever of its object and its descendants lies outside its rectangle.
class Mask final : public Component {
public:
    /// Hides this much more at each side.
    Edges Padding;
    /// How far the children are moved left and up. They never move further than it takes to see them all.
    Vec2 Scroll{0};

    static void Describe(Description<Mask>& d);
};

}  // namespace holdout
