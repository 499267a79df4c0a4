/*
 * Renders a level's floor into one square texture, through a framebuffer that stays attached to
 * it. Repaint lays down the base colours, blends the paints over them in their order and, for a
 * baked ground, adds footprints and writes the sun's shadows into the alpha channel. A paint is
 * drawn only on the coarse tiles near its region, whose distances are sampled on the processor and
 * uploaded as a small texture.
 */
#include "desktop/render/ground_painting.h"

#include "desktop/render/lighting.h"
#include "engine/graphics/ground.h"

namespace holdout {
namespace {

constexpr int kSide = 2048;
constexpr int kSamples = 256;
constexpr int kSamplesPerTile = 8;
constexpr int kTiles = kSamples / kSamplesPerTile;

/// A paint's distances on a coarse grid, which the shader smooths, and the tiles of the ground that it touches.
struct Coverage {
    // Tiles that are skipped are not sampled, so their entries keep this value.
    std::vector<float> distances = std::vector<float>(static_cast<size_t>(kSamples) * kSamples, Region::kFar);
    std::vector<Vec4> tiles;

    Coverage(const Region& region, float size) {
        const float tile_size = size / kTiles;
        for (int tile = 0; tile < kTiles * kTiles; ++tile) {
            const glm::ivec2 place(tile % kTiles, tile / kTiles);
            const Vec2 corner = Vec2(place) * tile_size - size / 2;
            // A corner lies 0.71 tile sizes from the middle, so a limit of 1.2 also keeps tiles
            // that the region narrowly misses.
            if (region.Distance(corner + tile_size / 2) > tile_size * 1.2F) continue;
            tiles.emplace_back(corner, tile_size, 0);
            Sample(region, place * kSamplesPerTile, size);
        }
    }

    void Sample(const Region& region, glm::ivec2 first, float size) {
        for (int y = first.y; y < first.y + kSamplesPerTile; ++y) {
            for (int x = first.x; x < first.x + kSamplesPerTile; ++x) {
                // Measured at the centre of each texel, which is where linear filtering expects
                // its value. On a ground of size 64, sample 0 lies at (0.5 / 256 - 0.5) * 64 =
                // -31.875.
                distances[y * kSamples + x] =
                    region.Distance(((Vec2(x, y) + 0.5F) / static_cast<float>(kSamples) - 0.5F) * size);
            }
        }
    }
};

void SetColors(const GlProgram& program, const std::array<Color, 3>& colors, float size) {
    program.Set("groundSize", size);
    program.Set("dark", ToVec3(colors[0]));
    program.Set("middle", ToVec3(colors[1]));
    program.Set("light", ToVec3(colors[2]));
}

/// Drops the world onto the painting, along the direction to the sun.
Mat4 Flattening(Vec3 to_sun, float size) {
    // The scale takes the ground from -size / 2 .. size / 2 to -1 .. 1. The second column slides a
    // point away from the sun by its height: with the sun towards (0.6, 0.8, 0), a point 3 units
    // up lands 2.25 units towards negative x. A sun with a y of zero would divide by zero.
    const float scale = 2 / size;
    return {Vec4(scale, 0, 0, 0), Vec4(Vec2(to_sun.x, to_sun.z) / -to_sun.y * scale, 0, 0), Vec4(0, scale, 0, 0),
            Vec4(0, 0, 0, 1)};
}

bool ShadesGround(const Stage::Solid& solid) {
    return solid.shade == Stage::Shade::Baked && solid.piece->finish == Model::Finish::Solid;
}

}  // namespace

GroundPainting::GroundPainting(Shaders& shaders, QuadDrawer& quads, SolidDrawer& solids)
    : shaders_(shaders), quads_(quads), solids_(solids) {
    const FramebufferScope scope;
    AllocateTexture(texture_, GL_RGBA8, glm::ivec2(kSide));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
}

void GroundPainting::Repaint(const Stage& world, Vec3 to_sun) {
    const FramebufferScope scope;
    // The painting may still be bound from the last time the ground was drawn, and reading a
    // texture while rendering into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, kSide, kSide);
    PaintBase(*world.ground);
    glEnable(GL_BLEND);
    // A later paint covers an earlier one, so the order matters. The blend function is not set
    // here; whatever is current applies.
    for (const Paint& paint : world.ground->Paints) PaintLayer(paint, world.ground->Size);
    if (world.ground->IsBaked()) PaintShade(world, to_sun);
    glDisable(GL_BLEND);
    // A software driver holds everything that it has been given until it has drawn it, and the shade of a whole
    // level is a large part of that. Waiting for it here lets that memory go before the picture's own drawing.
    glFinish();
}

void GroundPainting::PaintBase(const Ground& ground) {
    const GlProgram& program = shaders_.Use(Shader::PaintBase);
    SetColors(program, ground.Colors, ground.Size);
    program.Set("outskirts", ToVec3(ground.Outskirts));
    quads_.Draw(std::array{Vec4(Vec2(-ground.Size / 2), ground.Size, 0)}, 1);
}

void GroundPainting::PaintLayer(const Paint& paint, float size) {
    const Coverage coverage(paint.region, size);
    // It lives only for this call. OpenGL finishes the draw that was issued with it even though
    // the name is deleted at the end.
    const GlTexture distances;
    AllocateTexture(distances, GL_R16F, glm::ivec2(kSamples));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSamples, kSamples, GL_RED, GL_FLOAT, coverage.distances.data());
    const GlProgram& program = shaders_.Use(Shader::PaintLayer);
    SetColors(program, paint.Colors, size);
    program.Set("pattern", static_cast<int>(paint.pattern));
    program.Set("stone", paint.Tile);
    program.Set("rough", paint.Rough);
    program.Set("opacity", paint.Opacity);
    quads_.Draw(coverage.tiles, 1);
}

void GroundPainting::PaintShade(const Stage& world, Vec3 to_sun) {
    // Looking straight down, so the footprints do not slide. They come before the test of the sun
    // and are drawn without one too.
    quads_.DrawFootprints(world, Stage::Shade::Baked, Flattening(kUp, world.ground->Size), kUp);
    // A sun at or below the horizon throws no shadow onto the floor, and Flattening divides by
    // this height.
    if (to_sun.y <= 0) return;
    // With blending off, overlapping solids replace the alpha instead of adding to it, and the
    // mask leaves the colours painted so far alone. The mask has to be opened again afterwards, or
    // later drawing would lose its colours.
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    shaders_.Use(Shader::Depth).Set("viewProjection", Flattening(to_sun, world.ground->Size));
    solids_.Draw(SolidDrawer::Select(world, ShadesGround));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace holdout
