/*
 * Turns lists of four-number vectors into instanced squares. Glows and footprints both become
 * discs of two vectors, middle with radius and then colour, which DrawDiscs passes to Draw with
 * the glow shader in use. No blending or depth state is set here, so the caller's applies.
 */
#include "desktop/render/quad_drawer.h"

#include "desktop/render/lighting.h"

namespace holdout {

void QuadDrawer::Draw(std::span<const Vec4> numbers, GLuint attributes) {
    glBindVertexArray(layout_.Name());
    Upload(buffer_, GL_ARRAY_BUFFER, numbers, GL_STREAM_DRAW);
    InstanceAttributes(0, attributes);
    glDisable(GL_CULL_FACE);
    // Six vectors with two attributes each make three squares.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(numbers.size() / attributes));
    // Culling is switched on whatever it was before the call.
    glEnable(GL_CULL_FACE);
    for (GLuint i = 0; i < attributes; ++i) glDisableVertexAttribArray(i);
    glBindVertexArray(0);
}

void QuadDrawer::DrawGlows(std::span<const Stage::Glow> glows, const View& view) {
    // Pure added light would turn white on bright sand or snow, so a glow also hides a little of what is behind it.
    constexpr float kCover = 0.3F;
    std::vector<Vec4> discs;
    for (const Stage::Glow& glow : glows) {
        // Alpha scales colour and cover alike: at 0.5 the cover becomes 0.15.
        discs.insert(discs.end(), {{glow.position, glow.radius}, Vec4(ToVec3(glow.color), kCover) * glow.color.a});
    }
    DrawDiscs(discs, view.Projection(), view.rotation, 1);
}

void QuadDrawer::DrawFootprints(const Stage& stage, Stage::Shade shade, const Mat4& projection, Vec3 to_sun) {
    constexpr float kSpread = 1.6F;
    const Vec4 color = Vec4(0.06F, 0.11F, 0.18F, 1) * (shade == Stage::Shade::Baked ? 0.3F : 0.5F);
    std::vector<Vec4> discs;
    for (const Stage::Footprint& footprint : stage.footprints) {
        // Shifts the patch away from the sun, as a shadow would fall.
        const Vec3 middle = Vec3(footprint.middle.x, 0, footprint.middle.y) - Flat(to_sun) * footprint.radius / 2.0F;
        if (footprint.shade == shade) discs.insert(discs.end(), {{middle, footprint.radius * kSpread}, color});
    }
    DrawDiscs(discs, projection, Euler(90, 0, 0), 0);
}

void QuadDrawer::DrawDiscs(std::span<const Vec4> discs, const Mat4& projection, Quat facing, float lift) {
    if (discs.empty()) return;
    const GlProgram& program = shaders_.Use(Shader::Glow);
    program.Set("viewProjection", projection);
    program.Set("right", facing * kRight);
    program.Set("up", facing * kUp);
    // A lift of 0 gives a zero vector, on which the shader keeps the disc's true depth.
    program.Set("forward", facing * kForward * lift);
    Draw(discs, 2);
}

}  // namespace holdout
