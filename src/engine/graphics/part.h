#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/primitive.h"

namespace holdout {

/// A mistake in a model's lines. Whoever reads the file adds where it stands.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives a name to a colour or to a nested model.
struct Alias {
    std::string name;
    std::string value;
};

/// One line of a model, as docs/models.md describes it.
struct Part {
    enum class Kind { Shape, Group, Bone, Model };

    struct Repeat {
        int count = 1;
        Vec3 step{0};
    };

    struct Jitter {
        float distance = 0;
        float degrees = 0;
        float scale = 0;
    };

    Kind kind = Kind::Group;
    std::string name;  ///< Of the bone or the nested model.
    Form form;         ///< The size is the scale of anything but a shape.
    std::string color;
    std::optional<float> glow;
    std::vector<Alias> aliases;
    std::string host_bone;

    Vec3 at{0};
    Vec3 turn{0};
    std::optional<Vec3> to;  ///< With it, the part runs from `at` to here.

    bool mirror = false;
    bool spin = false;
    std::vector<Repeat> repeats;
    int ring = 1;
    float ring_step = 0;
    Jitter jitter;

    std::vector<Part> children;
};

/// Throws `ModelError`.
Part ParsePart(std::string_view line);

/// Reads RRGGBB or RRGGBBAA.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace holdout
