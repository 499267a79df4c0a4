/*
 * Builds each shape from points around the origin, about one unit across, and faces that list
 * point indices, then stretches the points by the form's size. Faces must run counterclockwise
 * seen from outside, as that is what their normal goes by. Convex solids may list them either way,
 * since a last pass turns them outwards. The hoop, the spot and the tuft are not closed convex
 * solids, so they have to wind their own faces.
 */
#include "engine/graphics/polyhedron.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace holdout {
namespace {

using Face = std::vector<int>;

constexpr float kHalf = 0.5F;

/// Winds every face of a convex solid away from its middle.
Polyhedron Convex(Polyhedron solid) {
    // The mean of the points lies inside a convex solid, so a face whose normal points towards it
    // is the wrong way round. Needs at least one point.
    const Vec3 middle =
        std::accumulate(solid.points.begin(), solid.points.end(), Vec3(0)) / static_cast<float>(solid.points.size());
    for (Face& face : solid.faces) {
        if (glm::dot(FaceNormal(solid, face), solid.points[face[0]] - middle) < 0) std::ranges::reverse(face);
    }
    return solid;
}

/// Adds a level circle of points, wound so that it looks up. An even one has a flat side to the front.
Face AddCircle(Polyhedron& solid, int sides, float width, float y) {
    Face circle;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a side to the front instead of a corner: four sides put points at
        // 45, 135, 225 and 315 degrees. The width is measured across the corners, so a square of
        // width 1 is only about 0.71 across its sides.
        const float angle = (static_cast<float>(i) + kHalf) * 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
        circle.push_back(static_cast<int>(solid.points.size()));
        solid.points.emplace_back(std::sin(angle) * width * kHalf, y, std::cos(angle) * width * kHalf);
    }
    return circle;
}

// Joins two circles of equal count, point by point. With the lower one first the band looks
// outwards, and swapping them turns it inwards.
void AddBand(Polyhedron& solid, const Face& lower, const Face& upper) {
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        solid.faces.push_back({lower[i], lower[next], upper[next], upper[i]});
    }
}

void AddTip(Polyhedron& solid, const Face& circle, float y) {
    // Taken before the point is added, so it is the index the tip is about to get.
    const int tip = static_cast<int>(solid.points.size());
    solid.points.emplace_back(0, y, 0);
    for (size_t i = 0; i < circle.size(); ++i) solid.faces.push_back({circle[i], circle[(i + 1) % circle.size()], tip});
}

/// A corner's number has one bit for each axis, set on the positive side.
Vec3 CornerSigns(int corner) {
    // Corner 5 has bits 1 and 4, so it is positive in x and z and negative in y.
    return {(corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1};
}

// Walks around the rim without crossing it. For the upper side, axis 1 and side 1, the corners are
// 2, 6, 7 and 3, all with the y bit set. Opposite sides come out in the same order, so one of them
// has to be reversed later.
Face BoxSide(int axis, int side) {
    const int first = side << axis;
    const int along = 1 << ((axis + 1) % 3);
    const int across = 1 << ((axis + 2) % 3);
    return {first, first | along, first | along | across, first | across};
}

Polyhedron Slab() {
    Polyhedron solid;
    for (int corner = 0; corner < 8; ++corner) solid.points.push_back(CornerSigns(corner) * kHalf);
    for (int side = 0; side < 6; ++side) solid.faces.push_back(BoxSide(side / 2, side % 2));
    return Convex(std::move(solid));
}

/// Each corner becomes three points, one on each of its sides: point 3 * corner + axis.
Polyhedron BevelledBox(Vec3 inset) {
    Polyhedron solid;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            // The point stays at full reach on its own axis and is pulled in on the other two.
            Vec3 reach = kHalf - inset;
            reach[axis] = kHalf;
            solid.points.push_back(CornerSigns(corner) * reach);
            // The neighbour along this axis. It is the corner itself when the bit is already set,
            // so each of the twelve edges gets its bevel once, from its negative end.
            const int other = corner | (1 << axis);
            const int left = (axis + 1) % 3;
            const int right = (axis + 2) % 3;
            if (other != corner)
                solid.faces.push_back({3 * corner + left, 3 * other + left, 3 * other + right, 3 * corner + right});
        }
        solid.faces.push_back({3 * corner, 3 * corner + 1, 3 * corner + 2});
    }
    for (int side = 0; side < 6; ++side) {
        // Turns a corner into the one of its three points that lies on this side: corner 6 on axis
        // 1 becomes point 19.
        for (int& point : solid.faces.emplace_back(BoxSide(side / 2, side % 2))) point = 3 * point + side / 2;
    }
    return Convex(std::move(solid));
}

Polyhedron Box(const Form& form) {
    const float smallest = std::min({form.size.x, form.size.y, form.size.z});
    // The inset is divided by the size, so the bevel comes out equally wide on every axis after
    // stretching: bevel 0.2 on a box of 1 by 2 by 4 gives 0.2, 0.1 and 0.05. The cap of a half
    // keeps opposite insets from crossing, and a box without thickness avoids the division.
    Polyhedron solid =
        form.bevel > 0 && smallest > 0 ? BevelledBox(std::min(form.bevel, kHalf) * smallest / form.size) : Slab();
    for (Vec3& point : solid.points) {
        // Full width at the bottom and the taper at the top, so a taper of 0.5 leaves 0.75 halfway
        // up.
        const float width = glm::mix(1.0F, form.taper, point.y + kHalf);
        point *= Vec3(width, 1, width);
    }
    return solid;
}

Polyhedron Prism(const Form& form) {
    Polyhedron solid;
    const Face bottom = AddCircle(solid, form.sides, 1, -kHalf);
    solid.faces.push_back(bottom);
    // At taper 0 the points of an upper circle would all fall together, so a single tip takes
    // their place.
    if (form.taper > 0) {
        const Face top = AddCircle(solid, form.sides, form.taper, kHalf);
        solid.faces.push_back(top);
        AddBand(solid, bottom, top);
    } else {
        AddTip(solid, bottom, kHalf);
    }
    return Convex(std::move(solid));
}

Polyhedron Dome(const Form& form) {
    Polyhedron solid;
    Face lower = AddCircle(solid, form.sides, 1, 0);
    solid.faces.push_back(lower);
    // Two circles on a half ball of radius 0.5: widths of about 0.87 and 0.5 at heights of 0.25
    // and 0.43.
    for (const float degrees : {30.0F, 60.0F}) {
        const Face upper =
            AddCircle(solid, form.sides, std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)) * kHalf);
        AddBand(solid, lower, upper);
        lower = upper;
    }
    AddTip(solid, lower, kHalf);
    return Convex(std::move(solid));
}

Polyhedron Gem() {
    Polyhedron solid{{{kHalf, 0, 0}, {0, 0, kHalf}, {-kHalf, 0, 0}, {0, 0, -kHalf}}, {}};
    // Both tips join the same circle in the same order, so one set of four faces starts out wound
    // inwards.
    for (const float y : {kHalf, -kHalf}) AddTip(solid, {0, 1, 2, 3}, y);
    return Convex(std::move(solid));
}

Polyhedron Wedge() {
    // The two triangles at the ends name points that the loop below adds, three for each end.
    Polyhedron solid{{}, {{0, 1, 2}, {3, 4, 5}}};
    for (const float z : {-kHalf, kHalf})
        solid.points.insert(solid.points.end(), {{-kHalf, -kHalf, z}, {kHalf, -kHalf, z}, {0, kHalf, z}});
    AddBand(solid, {0, 1, 2}, {3, 4, 5});
    return Convex(std::move(solid));
}

// The middle of a hoop lies in its hole, so winding by the middle would turn the inner wall the
// wrong way. Instead the bands go up the outside, in over the top, down the inside and back out
// below, and each looks out of the material.
Polyhedron Hoop(const Form& form) {
    Polyhedron solid;
    const Face outer_bottom = AddCircle(solid, form.sides, 1, -kHalf);
    const Face outer_top = AddCircle(solid, form.sides, form.taper, kHalf);
    const Face inner_top = AddCircle(solid, form.sides, form.hole * form.taper, kHalf);
    const Face inner_bottom = AddCircle(solid, form.sides, form.hole, -kHalf);
    AddBand(solid, outer_bottom, outer_top);
    AddBand(solid, outer_top, inner_top);
    AddBand(solid, inner_top, inner_bottom);
    AddBand(solid, inner_bottom, outer_bottom);
    return solid;
}

/// The inner points come first: they are the ones that keep their opacity.
Polyhedron Spot(const Form& form) {
    constexpr float kCoreWidth = 0.45F;
    Polyhedron solid;
    const Face core = AddCircle(solid, form.sides, kCoreWidth, 0);
    solid.faces.push_back(core);
    // With the wide circle as the lower one, the band looks up like the core.
    AddBand(solid, AddCircle(solid, form.sides, 1, 0), core);
    return solid;
}

Polyhedron Tuft() {
    Polyhedron solid;
    for (const float lean : {-1.0F, 0.0F, 1.0F}) {
        const int first = static_cast<int>(solid.points.size());
        const Vec3 tip(lean * 0.55F, 1 - 0.3F * std::abs(lean), 0.15F);
        solid.points.insert(solid.points.end(), {{lean * 0.22F - 0.15F, 0, 0}, {lean * 0.22F + 0.15F, 0, 0}, tip});
        // Each blade gets its triangle twice, wound both ways, so that it has a face towards
        // either side.
        solid.faces.insert(solid.faces.end(), {{first, first + 1, first + 2}, {first + 1, first, first + 2}});
    }
    return solid;
}

/// Twenty faces: every three points that are each other's nearest neighbours.
Polyhedron Icosahedron() {
    Polyhedron solid;
    for (const float a : {-1.0F, 1.0F}) {
        for (const float b : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>}) {
            for (const Vec3& point : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)})
                solid.points.push_back(glm::normalize(point) * kHalf);
        }
    }
    // Of the twelve points, each has five neighbours about 63 degrees away, while all the others
    // are beyond 90. The sign of the product is enough to tell them apart.
    const auto adjacent = [&](int a, int b) { return glm::dot(solid.points[a], solid.points[b]) > 0; };
    for (int a = 0; a < static_cast<int>(solid.points.size()); ++a) {
        for (int b = 0; b < a; ++b) {
            // Counting down from a to c visits each set of three points once.
            for (int c = 0; c < b; ++c) {
                if (adjacent(a, b) && adjacent(b, c) && adjacent(a, c)) solid.faces.push_back({a, b, c});
            }
        }
    }
    return Convex(std::move(solid));
}

Polyhedron Rock() {
    Polyhedron solid = Icosahedron();
    // Moves each point in or out by a factor from 0.88 to 1.28 that depends on its place alone, so
    // every rock has the same form. The faces keep the winding of the solid it starts from.
    for (Vec3& point : solid.points) point *= 1.08F + 0.2F * std::sin(glm::dot(point, Vec3(19, 11.4F, 26.6F)));
    return solid;
}

int MidpointOnBall(Polyhedron& solid, int a, int b) {
    const Vec3 point = glm::normalize(solid.points[a] + solid.points[b]) * kHalf;
    // An exact comparison will do, because a sum of two floats does not depend on their order. Two
    // faces that share an edge therefore share its midpoint, and no seam opens.
    const auto index = std::ranges::find(solid.points, point) - solid.points.begin();
    if (index == std::ssize(solid.points)) solid.points.push_back(point);
    return static_cast<int>(index);
}

Polyhedron Ball() {
    Polyhedron solid = Icosahedron();
    // The old faces are taken out first, since the loop adds to the list that it would otherwise
    // be walking.
    for (const Face& face : std::exchange(solid.faces, {})) {
        const int ab = MidpointOnBall(solid, face[0], face[1]);
        const int bc = MidpointOnBall(solid, face[1], face[2]);
        const int ca = MidpointOnBall(solid, face[2], face[0]);
        // Three corners and a middle, all wound like the face they replace, so 20 faces become 80.
        solid.faces.insert(solid.faces.end(), {{face[0], ab, ca}, {face[1], bc, ab}, {face[2], ca, bc}, {ab, bc, ca}});
    }
    return solid;
}

Polyhedron UnitPolyhedron(const Form& form) {
    // These two take nothing from the form, so they are built once and copied from then on.
    static const Polyhedron kBall = Ball();
    static const Polyhedron kRock = Rock();
    switch (form.shape) {
        case ShapeKind::Box:
            return Box(form);
        case ShapeKind::Prism:
            return Prism(form);
        case ShapeKind::Ball:
            return kBall;
        case ShapeKind::Rock:
            return kRock;
        case ShapeKind::Dome:
            return Dome(form);
        case ShapeKind::Gem:
            return Gem();
        case ShapeKind::Wedge:
            return Wedge();
        case ShapeKind::Hoop:
            return Hoop(form);
        case ShapeKind::Tuft:
            return Tuft();
        case ShapeKind::Spot:
            return Spot(form);
        case ShapeKind::Halo:
            // A halo has no solid, so the result has neither points nor faces.
            break;
    }
    return {};
}

}  // namespace

Polyhedron BuildPolyhedron(const Form& form) {
    Polyhedron solid = UnitPolyhedron(form);
    for (Vec3& point : solid.points) point *= form.size;
    return solid;
}

Vec3 FaceNormal(const Polyhedron& solid, const std::vector<int>& face) {
    const Vec3 origin = solid.points[face[0]];
    Vec3 normal(0);
    // Adds up a fan of triangles from the first point. The result is not of unit length but twice
    // the face's area, and zero for fewer than three points.
    for (size_t i = 2; i < face.size(); ++i)
        normal += glm::cross(solid.points[face[i - 1]] - origin, solid.points[face[i]] - origin);
    return normal;
}

}  // namespace holdout
