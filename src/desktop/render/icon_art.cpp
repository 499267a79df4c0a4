/*
 * Draws and reshapes small pictures on the processor, without touching OpenGL. Each step gives
 * Painted a function from a pixel's place to its colour, and Sample answers with transparent black
 * outside a picture, so trimming, scaling and outlining need no special case at the edges. Colours
 * are premultiplied by their alpha throughout, which is what lets them be averaged and laid over
 * each other by plain sums.
 */
#include "desktop/render/icon_art.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>

namespace holdout {
namespace {

constexpr float kOutlineDrop = 0.35f;  // of the outline's width
// Out of 255. Trimmed takes anything fainter for margin.
constexpr int kFaintAlpha = 24;

glm::vec4 Unpack(Rgba pixel) { return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.f; }

Rgba Pack(glm::vec4 color) {
    // The half rounds to the nearest byte: 0.25 becomes 64, where cutting off would give 63. A
    // full 1 comes to 255.5 and still ends as 255.
    const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

glm::vec4 Premultiplied(Color color) { return glm::vec4(color.r, color.g, color.b, 1) * color.a; }

template <class Shader>
Pixels Painted(glm::ivec2 size, Shader shader) {
    Pixels picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = Pack(shader(glm::ivec2(x, y)));
    }
    return picture;
}

glm::vec4 Sample(const Pixels& picture, glm::ivec2 at) {
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < picture.width && at.y < picture.height;
    return inside ? Unpack(picture.At(at.x, at.y)) : glm::vec4(0);
}

/// Negative inside the polygon.
float DistanceTo(const std::vector<Vec2>& polygon, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - from;
        // The clamp keeps the nearest point on the edge itself. The lower bound on the divisor
        // covers a repeated corner, whose edge has no length.
        const float along = glm::clamp(glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-9f), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(point, from + edge * along));
        // Every edge crossed to the right of the point flips the answer, so an odd count means
        // inside. Comparing with > on both ends counts a shared corner once, and a level edge
        // never spans, so the division by edge.y below is never by zero.
        const bool spans = (from.y > point.y) != (from.y + edge.y > point.y);
        if (spans && point.x < from.x + edge.x * (point.y - from.y) / edge.y) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

/// How much of the old pixel `index` lies between `from` and `to`.
float Share(int index, float from, float to) {
    // Pixel 3 between 2.5 and 3.25 has a share of 3.25 - 3 = 0.25. A pixel outside the range would
    // come out negative, so callers pass only those that overlap it.
    return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

struct Tap {
    glm::ivec2 offset;
    float weight;
};

/// The pixels of a disc with a soft edge, lifted so that what it spreads reaches further down than up.
std::vector<Tap> Brush(float radius) {
    std::vector<Tap> taps;
    const int reach = OutlineMargin(radius);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // For a radius of 2 the centre sits 0.7 above the middle, so the tap 3 rows up weighs
            // 0.7 and the one 2 rows down 0.3. Outlined gathers through these taps, and one that
            // looks up carries ink down.
            const float weight = radius + 1 - glm::distance(Vec2(x, y), Vec2(0, -radius * kOutlineDrop));
            if (weight > 0) taps.push_back({{x, y}, std::min(weight, 1.f)});
        }
    }
    return taps;
}

}  // namespace

Pixels DrawSymbol(const Symbol& symbol, int side) {
    const float half = static_cast<float>(side) / 2;
    return Painted(glm::ivec2(side), [&](glm::ivec2 pixel) {
        // Pixel centres run from -1 to 1 with y upwards: at a side of 32, the top left pixel is at
        // (-0.97, 0.97).
        const Vec2 point = ((Vec2(pixel) + 0.5f) / half - 1.f) * Vec2(1, -1);
        float distance = 2;
        for (const std::vector<Vec2>& polygon : symbol.polygons)
            distance = std::min(distance, DistanceTo(polygon, point));
        // Multiplying by half a side turns the distance into pixels, so the edge fades over one
        // pixel and a centre right on it is half covered. The thickness moves that edge outwards.
        const float coverage = glm::clamp(0.5f - (distance - symbol.thickness) * half, 0.f, 1.f);
        return glm::mix(Premultiplied(symbol.fill.bottom), Premultiplied(symbol.fill.top), (point.y + 1) / 2) *
               coverage;
    });
}

Pixels Trimmed(const Pixels& picture) {
    glm::ivec2 first(picture.width, picture.height);
    glm::ivec2 last(-1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a < kFaintAlpha) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // No pixel was strong enough to move `last` from its start, so there is nothing to keep.
    if (last.x < 0) return {};
    return Painted(last - first + 1, [&](glm::ivec2 pixel) { return Sample(picture, first + pixel); });
}

Pixels Resized(const Pixels& picture, glm::ivec2 size) {
    const Vec2 step = Vec2(picture.width, picture.height) / Vec2(size);
    // When shrinking from 64 to 16 the window is 4 pixels wide and averages 16 of them. When
    // enlarging it stays 1 wide, which blends neighbouring pixels instead of repeating them.
    const Vec2 window = glm::max(step, 1.f);
    return Painted(size, [&](glm::ivec2 pixel) {
        const Vec2 from = (Vec2(pixel) + 0.5f) * step - window / 2.f;
        const Vec2 to = from + window;
        glm::vec4 sum(0);
        for (int y = static_cast<int>(std::floor(from.y)); static_cast<float>(y) < to.y; ++y) {
            for (int x = static_cast<int>(std::floor(from.x)); static_cast<float>(x) < to.x; ++x) {
                sum += Sample(picture, {x, y}) * Share(x, from.x, to.x) * Share(y, from.y, to.y);
            }
        }
        return sum / (window.x * window.y);
    });
}

// A width of 2 gives ceil(2.7) = 3. Brush uses the same number as its reach, so the canvas has
// room for all that it spreads.
int OutlineMargin(float width) { return static_cast<int>(std::ceil(width * (1 + kOutlineDrop))); }

Pixels Outlined(const Pixels& picture, float width, Color ink) {
    const int margin = OutlineMargin(width);
    const std::vector<Tap> brush = Brush(width);
    return Painted(glm::ivec2(picture.width, picture.height) + 2 * margin, [&](glm::ivec2 pixel) {
        const glm::vec4 own = Sample(picture, pixel - margin);
        if (own.w == 1) return own;
        float spread = 0;
        for (const Tap& tap : brush)
            spread = std::max(spread, Sample(picture, pixel - margin + tap.offset).w * tap.weight);
        return own + Premultiplied(ink) * spread * (1 - own.w);
    });
}

}  // namespace holdout
