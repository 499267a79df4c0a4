/*
 * Covers the level's floor with square tiles, drawn as instances of one small grid and textured
 * with a picture that is painted once and then kept. Prepare repaints that picture when the ground
 * or its baked state changes. Draw picks the tiles in view and sends each one's corner and size as
 * a vec4 for its instance. Prepare has to come before Draw, which takes the texture as it finds
 * it.
 */
#include "desktop/render/ground_drawer.h"

#include "engine/graphics/ground.h"

namespace holdout {
namespace {

constexpr float kTileSize = 20;
constexpr int kCells = 5;
constexpr int kIndexCount = kCells * kCells * 6;

}  // namespace

GroundDrawer::GroundDrawer(Shaders& shaders, QuadDrawer& quads, SolidDrawer& solids)
    : shaders_(shaders), painting_(shaders, quads, solids) {
    constexpr int kRow = kCells + 1;
    std::vector<Vec2> corners;
    std::vector<uint16_t> indices;
    for (int i = 0; i < kRow * kRow; ++i) {
        corners.emplace_back(Vec2(i % kRow, i / kRow) / static_cast<float>(kCells));
        // The last column and row of corners start no cell, so 36 corners give 25 * 6 = 150
        // indices. Corner 0 yields the triangles 0, 6, 7 and 0, 7, 1.
        if (i % kRow == kCells || i / kRow == kCells) continue;
        for (const int step : {0, kRow, kRow + 1, 0, kRow + 1, 1}) indices.push_back(static_cast<uint16_t>(i + step));
    }
    glBindVertexArray(layout_.Name());
    Upload(indices_, GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    Upload(corners_, GL_ARRAY_BUFFER, corners, GL_STATIC_DRAW);
    VertexAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
    glBindBuffer(GL_ARRAY_BUFFER, tiles_.Name());
    InstanceAttributes(1, 1);
    glBindVertexArray(0);
}

void GroundDrawer::Prepare(App& app, const Ground& ground, Vec3 baked_sun) {
    // The weak pointer locks to null once the old ground is gone, so a new one at the same address
    // is still painted.
    if (painted_.lock() == ground.Identity() && painted_baked_ == ground.IsBaked()) return;
    painted_ = ground.Identity();
    painted_baked_ = ground.IsBaked();
    Stage world;
    world.Reset(app.GetContent());
    world.AddWorld(app.GetWorld());
    painting_.Repaint(world, baked_sun);
}

void GroundDrawer::Draw(const Stage& stage, const Lighting& lighting) {
    const float size = stage.ground->Size;
    // Rounding up lets the last tiles reach past the edge: a size of 50 gives 3 tiles a side, from
    // -25 to 35.
    const int count = static_cast<int>(std::ceil(size / kTileSize));
    std::vector<Vec4> tiles;
    for (int i = 0; i < count * count; ++i) {
        const Vec2 corner = Vec2(i % count, i / count) * kTileSize - size / 2;
        const Vec2 middle = corner + kTileSize / 2;
        // Half a tile's diagonal is 20 * 0.707 = 14.1, so a radius of 14.2 encloses the whole
        // tile.
        if (stage.Sees({middle.x, 0, middle.y}, kTileSize * 0.71F)) tiles.emplace_back(corner, kTileSize, 0);
    }
    lighting.Use(shaders_, Shader::Ground).Set("groundSize", size);
    glBindTexture(GL_TEXTURE_2D, painting_.Texture().Name());
    glBindVertexArray(layout_.Name());
    Upload(tiles_, GL_ARRAY_BUFFER, tiles, GL_STREAM_DRAW);
    // Pushed back a little, so that shadows and markers may lie right on it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    glDrawElementsInstanced(GL_TRIANGLES, kIndexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(tiles.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

}  // namespace holdout
