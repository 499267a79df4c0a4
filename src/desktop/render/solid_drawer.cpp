#include "desktop/render/solid_drawer.h"

#include <glm/matrix.hpp>

#include "desktop/render/lighting.h"
#include "engine/graphics/mesh.h"

namespace holdout {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceAttributes = 6;

void AddInstance(std::vector<Vec4>& instances, const Stage::Solid& solid) {
    const Material& material = solid.material;
    const Mat4 rows = glm::transpose(solid.pose);
    const Vec4 emission = material.Emits ? ToVec4(material.Emission) : Vec4(0);
    const Vec4 surface{material.Cover, material.Glow, material.Additive ? 1 : 0, 0};
    instances.insert(instances.end(), {rows[0], rows[1], rows[2], ToVec4(material.Tint), emission, surface});
}

}  // namespace

SolidDrawer::Solids SolidDrawer::Select(const Stage& stage, bool (*wanted)(const Stage::Solid&)) {
    Solids solids;
    for (const Stage::Solid& solid : stage.solids) {
        if (wanted(solid)) solids.push_back(&solid);
    }
    std::ranges::stable_sort(solids, {}, &Stage::Solid::piece);
    return solids;
}

void SolidDrawer::Draw(const Solids& solids) {
    if (solids.empty()) return;
    instances_.clear();
    for (const Stage::Solid* solid : solids) AddInstance(instances_, *solid);
    Upload(instance_buffer_, GL_ARRAY_BUFFER, instances_, GL_STREAM_DRAW);
    for (size_t first = 0, end = 0; first < solids.size(); first = end) {
        while (end < solids.size() && solids[end]->piece == solids[first]->piece) ++end;
        const Uploaded& mesh = MeshOf(*solids[first]);
        glBindVertexArray(mesh.layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_.Name());
        InstanceAttributes(kFirstInstanceAttribute, kInstanceAttributes, first * kInstanceAttributes * sizeof(Vec4));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
    }
    glBindVertexArray(0);
}

void SolidDrawer::Sweep() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.model.expired(); });
}

const SolidDrawer::Uploaded& SolidDrawer::MeshOf(const Stage::Solid& solid) {
    const auto [entry, is_new] = meshes_.try_emplace(solid.piece);
    Uploaded& uploaded = entry->second;
    if (!is_new) return uploaded;
    const Mesh mesh = BuildMesh(solid.piece->primitives);
    uploaded.model = solid.model->weak_from_this();
    uploaded.index_count = static_cast<GLsizei>(mesh.indices.size());
    glBindVertexArray(uploaded.layout.Name());
    Upload(uploaded.indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    Upload(uploaded.vertices, GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    VertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    VertexAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal_and_glow));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    return uploaded;
}

}  // namespace holdout
