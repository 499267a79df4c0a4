#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

class DataNode;
class Reader;
struct Pixels;

/// A colour that runs from the top of something to its bottom.
struct Gradient {
    Color top;
    Color bottom;

    /// One colour, or a list of two.
    void Read(const DataNode& node, Reader& reader);
};

/// A rounded box of any size: every panel, button, bar and disc. Its lip, outline and shadow lie outside it.
struct Plate {
    Gradient fill;
    float radius = 0;  ///< At most half the shorter side counts, so a large one gives a pill or a disc.
    float border = 0;  ///< A rim along the inside.
    Color borderColor;
    float lip = 0;  ///< The darker edge underneath, into which a pressed button sinks.
    Color lipColor;
    float outline = 0;
    float shadow = 0;  ///< Its opacity.
    float blur = 0;    ///< Softens the edge, for glows.
};

/// A simple symbol that no font has: filled polygons within the square from -1 to 1, y up.
struct Symbol {
    std::vector<std::vector<Vec2>> polygons;
    float thickness = 0;  ///< Added all round, which rounds corners and turns a polygon of two points into a stroke.
    Gradient fill;
};

/// A picture of one of the game's own models.
struct Thumbnail {
    std::string name;  ///< A model or a line of parts; a template when `isTemplate` is set.
    bool isTemplate = false;
    std::optional<Vec3> turn;  ///< Euler degrees, in place of the usual three-quarter view.
};

/// Something that can be shown in a rectangle. It never changes, and is cheap to copy and to compare.
class Sprite {
public:
    using Photo = std::shared_ptr<const Pixels>;
    using Source = std::variant<char32_t, Plate, Symbol, Thumbnail, Photo>;

    Sprite() = default;
    /// Sprites with equal keys look alike, so a painter keeps one picture for all of them.
    Sprite(Source source, std::string key);

    static Sprite FromEmoji(char32_t emoji);
    static Sprite FromThumbnail(Thumbnail thumbnail);
    static Sprite FromPixels(Pixels pixels);

    explicit operator bool() const { return shared_ != nullptr; }
    bool operator==(const Sprite& other) const;

    /// The source when it is of this kind, otherwise null.
    template <class Kind>
    const Kind* As() const {
        return shared_ ? std::get_if<Kind>(&shared_->source) : nullptr;
    }

    /// The emoji that it shows, or 0.
    char32_t Emoji() const { return As<char32_t>() ? *As<char32_t>() : 0; }
    const std::string& Key() const;

    /// The forms that data may use are in docs/interface.md.
    void Read(const DataNode& node, Reader& reader);
    DataNode Write() const;

private:
    struct Shared {
        Source source;
        std::string key;
    };
    std::shared_ptr<const Shared> shared_;
};

}  // namespace holdout
