/*
 * Draws lists of solids as instanced meshes. Select filters a stage and groups equal pieces; Draw
 * then uploads missing meshes, drops copies out of view, finds each copy's lamps and issues one
 * draw for each run of equal piece and lamps. Meshes are cached by the piece's address in meshes_
 * until Sweep finds their model gone. The other lists are scratch space, refilled as needed.
 */
#include "desktop/render/solid_drawer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <glm/matrix.hpp>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "desktop/render/lighting.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"

namespace holdout {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
// Must equal the number of vectors AddInstance appends, as Draw reckons offsets with it: a run
// that starts at copy 10 begins at vector 60 of the buffer.
constexpr GLuint kInstanceAttributes = 6;

void AddInstance(std::vector<Vec4>& instances, const Stage::Solid& solid) {
    const Material& material = solid.material;
    // GLM stores columns, so the transpose yields rows. The fourth row is not sent, which asks for
    // poses that only turn, scale, shear or move.
    const Mat4 rows = glm::transpose(solid.pose);
    const Vec4 emission = material.Emits ? ToVec4(material.Emission) : Vec4(0);
    const Vec4 surface{material.Cover, material.Glow, material.Additive ? 1 : 0, 0};
    instances.insert(instances.end(), {rows[0], rows[1], rows[2], ToVec4(material.Tint), emission, surface});
}

constexpr size_t kNumbersPerLamp = 3;
static_assert(Shaders::kMostLamps < 32, "a lamp is one bit of a copy's lamps");

// Nine numbers are three lamps, and (1 << 3) - 1 = 7 sets their three bits; no numbers give 0. A
// shift by 32 would be undefined, hence the limit above.
uint32_t AllLamps(std::span<const Vec4> numbers) { return (1U << (numbers.size() / kNumbersPerLamp)) - 1; }

Extent BoxOf(const std::vector<MeshVertex>& vertices) {
    Extent extent;
    for (const MeshVertex& vertex : vertices) extent.Include(vertex.position);
    return extent;
}

/// A ball around the vertices.
Vec4 BoundsOf(const std::vector<MeshVertex>& vertices) {
    const Vec3 middle = BoxOf(vertices).Center();
    float radius = 0;
    for (const MeshVertex& vertex : vertices) radius = std::max(radius, glm::distance(vertex.position, middle));
    return {middle, radius};
}

/// The lamps whose light may fall within the ball, one bit each. A lamp's light is gone at its range.
uint32_t LampsReaching(std::span<const Vec4> numbers, Vec3 middle, float radius) {
    uint32_t reaching = 0;
    for (size_t lamp = 0; lamp * kNumbersPerLamp < numbers.size(); ++lamp) {
        const Vec4& place = numbers[lamp * kNumbersPerLamp];
        // With a range of 10 and a radius of 2 the margin is 0.01 * 12 + 0.01 = 0.13, so the lamp
        // counts up to a distance of 12.13 from the ball's middle.
        const float margin = 0.01F * (place.w + radius) + 0.01F;
        // A lamp with a range of zero or less skips the distance test and counts as reaching
        // everything.
        if (place.w <= 0 || glm::distance(Vec3(place), middle) - radius < place.w + margin) reaching |= 1U << lamp;
    }
    return reaching;
}

/// Whether the box, placed by the pose, lies wholly outside one of the planes, with a margin for rounding.
bool Outside(const std::array<Vec4, 6>& frustum, const Extent& box, const Mat4& pose) {
    const Vec3 middle(pose * Vec4(box.Center(), 1));
    const Vec3 half = box.Size() / 2.0F;
    return std::ranges::any_of(frustum, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // How far the placed box extends along the plane's normal, summed over the pose's three
        // axes. This covers turned and scaled boxes without visiting their eight corners.
        const float reach = half.x * std::abs(glm::dot(normal, Vec3(pose[0]))) +
                            half.y * std::abs(glm::dot(normal, Vec3(pose[1]))) +
                            half.z * std::abs(glm::dot(normal, Vec3(pose[2])));
        // The planes face inward. A reach of 2 leaves the box out once the plane's value at its
        // middle is below -2.03.
        return glm::dot(plane, Vec4(middle, 1)) < -reach - (0.01F * reach + 0.01F);
    });
}

}  // namespace

// The result points into stage.solids, so it holds only until that vector changes.
SolidDrawer::Solids SolidDrawer::Select(const Stage& stage, bool (*wanted)(const Stage::Solid&)) {
    Solids solids;
    for (const Stage::Solid& solid : stage.solids) {
        if (wanted(solid)) solids.push_back(&solid);
    }
    // Stable, so the copies of one piece stay in the stage's order, which Order::Kept then
    // preserves.
    std::ranges::stable_sort(solids, {}, &Stage::Solid::piece);
    return solids;
}

// Expects the program to be in use already. Without lamps, the program's lamp values are left as
// they are.
void SolidDrawer::Draw(const Solids& solids, const Lamps* lamps, Order order, const Mat4* view) {
    if (solids.empty()) return;
    UploadNew(solids);
    copies_.clear();
    const std::optional<std::array<Vec4, 6>> frustum = view ? std::optional(FrustumOf(*view)) : std::nullopt;
    for (const Stage::Solid* solid : solids) {
        // With neither lamps nor a view there is nothing to test, so the mesh lookup is put off
        // until the draw.
        if (lamps == nullptr && !frustum) {
            copies_.push_back({solid, 0});
            continue;
        }
        const Uploaded& mesh = MeshOf(*solid);
        if (frustum && Outside(*frustum, mesh.box, solid->pose)) continue;
        Copy& copy = copies_.emplace_back(Copy{solid, 0});
        if (lamps == nullptr) continue;
        const Vec4 bounds = mesh.bounds;
        const glm::mat3 turn(solid->pose);
        // The longest axis, so that the ball still holds a mesh stretched unevenly: scales of 1, 3
        // and 2 turn a radius of 2 into 6.
        const float scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
        copy.lamps = LampsReaching(lamps->numbers, Vec3(solid->pose * Vec4(Vec3(bounds), 1)), bounds.w * scale);
    }
    if (copies_.empty()) return;
    if (order == Order::Free) {
        // Sorted by lamps within a piece as well, since a change of either ends a run.
        std::ranges::stable_sort(copies_, [](const Copy& a, const Copy& b) {
            return a.solid->piece != b.solid->piece ? a.solid->piece < b.solid->piece : a.lamps < b.lamps;
        });
    }
    instances_.clear();
    // The instances follow the order of copies_, so that an index into one finds its place in the
    // other; copies_ must not be reordered after this.
    for (const Copy& copy : copies_) AddInstance(instances_, *copy.solid);
    Upload(instance_buffer_, GL_ARRAY_BUFFER, instances_, GL_STREAM_DRAW);
    std::optional<uint32_t> lamps_in_use;
    // Copies A1 A1 A3 B3, a piece and its lamp bits, make three draws of 2, 1 and 1 copies. The
    // lamps are set only twice, since B goes on with those of the run before it.
    for (size_t first = 0, end = 0; first < copies_.size(); first = end) {
        const Copy& leader = copies_[first];
        while (end < copies_.size() && copies_[end].solid->piece == leader.solid->piece &&
               copies_[end].lamps == leader.lamps)
            ++end;
        if (lamps != nullptr && lamps_in_use != leader.lamps) {
            UseLamps(*lamps, leader.lamps);
            lamps_in_use = leader.lamps;
        }
        const Uploaded& mesh = MeshOf(*leader.solid);
        glBindVertexArray(mesh.layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_.Name());
        // The attributes are pointed at the run's first copy each time, because the instance index
        // the shader sees by them starts from zero in every draw.
        InstanceAttributes(kFirstInstanceAttribute, kInstanceAttributes, first * kInstanceAttributes * sizeof(Vec4));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
    }
    glBindVertexArray(0);
    // The program keeps all its lamps for whatever it draws next.
    if (lamps != nullptr && lamps_in_use != AllLamps(lamps->numbers)) UseLamps(*lamps, AllLamps(lamps->numbers));
}

// Packs the chosen lamps together at the front: bits 101 of three lamps send the first and the
// third, with a lampCount of 2.
void SolidDrawer::UseLamps(const Lamps& lamps, uint32_t reaching) {
    lamp_numbers_.clear();
    for (size_t lamp = 0; lamp * kNumbersPerLamp < lamps.numbers.size(); ++lamp) {
        if ((reaching & (1U << lamp)) == 0) continue;
        const auto numbers = lamps.numbers.subspan(lamp * kNumbersPerLamp, kNumbersPerLamp);
        lamp_numbers_.insert(lamp_numbers_.end(), numbers.begin(), numbers.end());
    }
    lamps.program.Set("lampCount", static_cast<int>(lamp_numbers_.size() / kNumbersPerLamp));
    lamps.program.Set("lamps", lamp_numbers_);
}

void SolidDrawer::Sweep() {
    // The weak pointer tells that a model is gone without the cache keeping it alive.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.model.expired(); });
}

void SolidDrawer::UploadNew(const Solids& solids) {
    // A few are quicker made here than handed out.
    constexpr size_t kPiecesPerHelper = 16;
    // Select puts equal pieces together, so each new piece is met once.
    std::vector<const Stage::Solid*> fresh;
    for (const Model::Piece* last = nullptr; const Stage::Solid* solid : solids) {
        if (solid->piece != std::exchange(last, solid->piece) && !meshes_.contains(solid->piece))
            fresh.push_back(solid);
    }
    // 100 new pieces on 8 hardware threads give min(8, 6) = 6 helpers, this thread among them.
    // With fewer than 32 pieces, or an unknown thread count, which reads as 0, nothing is built
    // here and MeshOf makes each mesh when it is asked for.
    const size_t helpers = std::min<size_t>(std::thread::hardware_concurrency(), fresh.size() / kPiecesPerHelper);
    if (helpers < 2) return;
    std::vector<Mesh> built(fresh.size());
    std::atomic<size_t> next = 0;
    const auto build = [&] {
        // The atomic counter hands out each index once, so no two threads write the same element
        // and no lock is needed.
        for (size_t i = next++; i < fresh.size(); i = next++) built[i] = BuildMesh(fresh[i]->piece->primitives);
    };
    {
        // The threads are joined where this block ends, before built is read below.
        std::vector<std::jthread> threads;
        // This thread builds too, so that what a thread which could not start would have built is still built.
        try {
            for (size_t helper = 1; helper < helpers; ++helper) threads.emplace_back(build);
        } catch (const std::system_error&) {
        }
        build();
    }
    // Uploading stays on the calling thread, as an OpenGL context is current on one thread at a
    // time.
    for (size_t i = 0; i < fresh.size(); ++i) Keep(*fresh[i], built[i]);
}

const SolidDrawer::Uploaded& SolidDrawer::MeshOf(const Stage::Solid& solid) {
    const auto known = meshes_.find(solid.piece);
    // The reference outlives later insertions, since an unordered_map does not move its elements
    // when it grows.
    return known != meshes_.end() ? known->second : Keep(solid, BuildMesh(solid.piece->primitives));
}

const SolidDrawer::Uploaded& SolidDrawer::Keep(const Stage::Solid& solid, const Mesh& mesh) {
    Uploaded& uploaded = meshes_[solid.piece];
    // The model must be owned by a shared_ptr; otherwise this pointer is expired from the start
    // and the next Sweep drops the mesh.
    uploaded.model = solid.model->weak_from_this();
    uploaded.index_count = static_cast<GLsizei>(mesh.indices.size());
    uploaded.bounds = BoundsOf(mesh.vertices);
    uploaded.box = BoxOf(mesh.vertices);
    // Bound before the uploads, because the vertex array records the index buffer and the
    // attribute pointers set while it is bound.
    glBindVertexArray(uploaded.layout.Name());
    Upload(uploaded.indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    Upload(uploaded.vertices, GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    VertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    VertexAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal_and_glow));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    return uploaded;
}

}  // namespace holdout
