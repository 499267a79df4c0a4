/*
 * Measures how far a ground point lies from a mix of discs, boxes and paths, negative inside.
 * Reading a trail rounds its corners and stores its bounding box, which the distance query uses to
 * skip far paths. The shapes are folded one by one into a running distance, so neighbours melt
 * together.
 */
#include "engine/graphics/region.h"

#include "engine/data/description.h"
#include "engine/graphics/extent.h"

namespace holdout {
namespace {

/// Cuts every corner at a quarter of its two sides.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points) {
    std::vector<Vec2> rounded{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        rounded.push_back(Lerp(points[i], points[i - 1], 0.25F));
        rounded.push_back(Lerp(points[i], points[i + 1], 0.25F));
    }
    rounded.push_back(points.back());
    return rounded;
}

float BoxDistance(Vec2 point, Vec2 middle, Vec2 size) {
    const Vec2 beyond = glm::abs(point - middle) - size / 2.0F;
    // The first term counts outside the box, the second inside. For a size of (4, 2) around the
    // origin, (5, 1) gives 3 and (0, 0) gives -1.
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F);
}

float TrailDistance(Vec2 point, const Trail& trail) {
    float nearest_squared = std::numeric_limits<float>::max();
    for (size_t i = 1; i < trail.points.size(); ++i) {
        const Vec2 along = trail.points[i] - trail.points[i - 1];
        const Vec2 from_start = point - trail.points[i - 1];
        const Vec2 across = from_start - along * Clamp01(glm::dot(from_start, along) / glm::dot(along, along));
        nearest_squared = std::min(nearest_squared, glm::dot(across, across));
    }
    return std::sqrt(nearest_squared);
}

float SmoothMin(float a, float b, float blend) {
    // Two equal distances of 10 with a blend of 6 give 10 - 36 / 24 = 8.5. A blend of 0 leaves no
    // overlap, which also avoids dividing by zero.
    const float overlap = std::max(0.0F, blend - std::abs(a - b));
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

void Trail::Read(const DataNode& node, Reader& reader) {
    std::vector<float> numbers;
    reader.Read(node, numbers);
    if (numbers.size() < 4) return reader.Problem(node, "a path is two or more pairs of x and z");
    // Five numbers are two points and a width; the loop below stops before the odd one.
    if (numbers.size() % 2 != 0) width = numbers.back();
    Extent extent;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        extent.Include({points.emplace_back(numbers[i], numbers[i + 1]), 0});
    // Cutting corners never leaves the box of the raw points, so `extent` still holds. Three
    // points become four, then six.
    points = Rounded(Rounded(points));
    middle = extent.Center();
    size = extent.Size();
}

void Region::Describe(Description<Region>& d) {
    d.Field("Discs", &Region::Discs);
    d.Field("Boxes", &Region::Boxes);
    d.Field("Paths", &Region::Paths);
    d.Field("Width", &Region::Width);
    d.Field("Blend", &Region::Blend);
    d.Field("Inverted", &Region::Inverted);
}

float Region::Distance(Vec2 point) const {
    float distance = kFar;
    for (const Vec3& disc : Discs) distance = SmoothMin(distance, glm::distance(point, Vec2(disc)) - disc.z, Blend);
    for (const Vec4& box : Boxes) distance = SmoothMin(distance, BoxDistance(point, Vec2(box), {box.z, box.w}), Blend);
    for (const Trail& path : Paths) {
        const float half_width = path.width.value_or(Width) / 2;
        // The box is never farther than the path itself, so beyond `Blend` the path could not
        // change the result.
        if (BoxDistance(point, path.middle, path.size) - half_width > distance + Blend) continue;
        distance = SmoothMin(distance, TrailDistance(point, path) - half_width, Blend);
    }
    return Inverted ? -distance : distance;
}

}  // namespace holdout
