/*
 * Turns primitives into one flat-shaded triangle mesh. Each becomes a polyhedron in its final
 * pose, whose points are written as vertices first; then FaceWriter cuts its faces into triangles
 * and stores each face's normal in one vertex. All primitives append to the same mesh, so their
 * indices are offset by the vertices already there.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/graphics/polyhedron.h"

namespace holdout {
namespace {

int8_t SignedByte(float fraction) {
    // Without the clamp, a value slightly beyond 1 would overflow the byte. 0.5 becomes 64.
    return static_cast<int8_t>(std::lround(std::clamp(fraction, -1.0F, 1.0F) * INT8_MAX));
}
uint8_t Byte(float fraction) { return static_cast<uint8_t>(std::lround(std::clamp(fraction, 0.0F, 1.0F) * UINT8_MAX)); }

Polyhedron PlacedPolyhedron(const Primitive& primitive) {
    Polyhedron solid = BuildPolyhedron(primitive.form);
    for (Vec3& point : solid.points) point = Vec3(primitive.pose * Vec4(point, 1));
    // A pose that mirrors turns the solid inside out; reversing the order of each face's points
    // makes it face outwards again.
    if (glm::determinant(glm::mat3(primitive.pose)) < 0) std::ranges::for_each(solid.faces, std::ranges::reverse);
    return solid;
}

/// Adds one primitive's faces to a mesh, giving each face a vertex of its own to carry its normal.
class FaceWriter {
public:
    FaceWriter(Mesh& mesh, const Primitive& primitive, const std::vector<Vec3>& points)
        : mesh_(mesh),
          glow_(SignedByte(primitive.glow)),
          first_(static_cast<uint32_t>(mesh.vertices.size())),
          taken_(points.size()) {
        const Color& color = primitive.color;
        for (const Vec3& point : points) {
            // The second half of a Spot's points fades to zero alpha. With 10 vertices already in
            // the mesh and 16 points, those from vertex 18 on are the rim.
            const bool rim =
                primitive.form.shape == ShapeKind::Spot && mesh.vertices.size() >= first_ + points.size() / 2;
            mesh.vertices.push_back({point,
                                     {0, INT8_MAX, 0, glow_},
                                     {Byte(color.r), Byte(color.g), Byte(color.b), Byte(rim ? 0 : color.a)}});
        }
    }

    void Add(std::vector<int>& face, Vec3 normal) {
        const auto first_free = std::ranges::find_if(face, [this](int point) { return !taken_[point]; });
        // Rotating brings a free point to the front without changing the winding. If none is free
        // the face stays as it is, and Take copies its first point.
        std::rotate(face.begin(), first_free, face.end());
        const uint32_t carrier = Take(face[0]);
        mesh_.vertices[carrier].normal_and_glow = {SignedByte(normal.x), SignedByte(normal.y), SignedByte(normal.z),
                                                   glow_};
        // A face 0 1 2 3 carried by vertex 0 becomes the triangles 1 2 0 and 2 3 0. The carrier
        // must come last, because a triangle takes its normal from there.
        for (size_t i = 2; i < face.size(); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {first_ + face[i - 1], first_ + face[i], carrier});
    }

private:
    /// The point's own vertex while it is free, and after that a copy.
    uint32_t Take(int point) {
        if (!taken_[point]) {
            taken_[point] = true;
            return first_ + point;
        }
        // The copy still holds another face's normal, which Add overwrites right away.
        const MeshVertex copy = mesh_.vertices[first_ + point];
        mesh_.vertices.push_back(copy);
        return static_cast<uint32_t>(mesh_.vertices.size() - 1);
    }

    Mesh& mesh_;
    int8_t glow_;
    uint32_t first_;
    std::vector<bool> taken_;
};

void AddPrimitive(Mesh& mesh, const Primitive& primitive) {
    Polyhedron solid = PlacedPolyhedron(primitive);
    FaceWriter writer(mesh, primitive, solid.points);
    for (std::vector<int>& face : solid.faces) {
        const Vec3 normal = FaceNormal(solid, face);
        // A zero normal has no direction and cannot be normalised, so such a face is left out.
        if (glm::dot(normal, normal) == 0) continue;
        // Grass is lit like the ground it grows from, or half of its blades would be dark.
        writer.Add(face, primitive.form.shape == ShapeKind::Tuft ? Vec3(0, 1, 0) : glm::normalize(normal));
    }
}

}  // namespace

Mesh BuildMesh(std::span<const Primitive> primitives) {
    Mesh mesh;
    for (const Primitive& primitive : primitives) AddPrimitive(mesh, primitive);
    return mesh;
}

}  // namespace holdout
