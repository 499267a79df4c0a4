/*
 * Draws a stage in passes whose order matters: opaque solids fill the depth buffer, ground or sky
 * follows, and what is see-through is blended over them without writing depth, save for veiled
 * solids. Three predicates sort the solids into these passes. Begin sets the OpenGL state the
 * passes count on, and BeginBlending and EndBlending enclose the see-through ones.
 */
#include "desktop/render/world_drawer.h"

namespace holdout {
namespace {

bool IsOpaque(const Stage::Solid& solid) {
    return solid.piece->finish == Model::Finish::Solid && solid.material.Tint.a >= 1 && !solid.material.Additive;
}

/// Shadows, rings and markers lie on the ground, under everything else that is see-through.
bool IsDecal(const Stage::Solid& solid) {
    constexpr float kThickest = 0.5F;
    // The height is that of the whole model, so a flat piece of a tall model is no decal.
    return !IsOpaque(solid) && solid.model->extent.Size().y < kThickest;
}

/// A solid model that has been made see-through, of which only the nearest surface should show.
bool IsVeiled(const Stage::Solid& solid) {
    return !IsOpaque(solid) && !IsDecal(solid) && solid.piece->finish == Model::Finish::Solid &&
           !solid.material.Additive;
}

}  // namespace

void WorldDrawer::DrawWorld(App& app, const Stage& stage, Lighting lighting, bool shadow_map) {
    Begin();
    if (stage.ground != nullptr) {
        PrepareGround();
        ground_->Prepare(app, *stage.ground, shadow_map ? Vec3(0) : lighting.to_sun);
    }
    if (shadow_map && lighting.sunlight != Vec3(0)) {
        if (!shadows_) shadows_.emplace();
        // Comes before the opaque pass, which is lit with this projection. Lighting is taken by
        // value so that it can be filled in here.
        lighting.shadow_projection = shadows_->Draw(stage, lighting, shaders_, solids_);
    }
    const Vec3 haze = lighting.FogColor();
    glClearColor(haze.x, haze.y, haze.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOpaque(stage, lighting);
    if (stage.ground != nullptr) {
        ground_->Draw(stage, lighting);
    } else {
        DrawSky(lighting);
    }
    BeginBlending();
    if (!shadow_map && stage.ground != nullptr)
        quads_.DrawFootprints(stage, Stage::Shade::Moving, lighting.view.Projection(), lighting.to_sun);
    DrawSeeThrough(stage, lighting);
    quads_.DrawGlows(stage.glows, lighting.view);
    EndBlending();
}

void WorldDrawer::DrawAlone(const Stage& stage, const Lighting& lighting) {
    Begin();
    // Zero alpha too, so that what no solid covers stays transparent in the picture.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOpaque(stage, lighting);
    BeginBlending();
    DrawSeeThrough(stage, lighting);
    EndBlending();
}

void WorldDrawer::PrepareGround() {
    if (!ground_) ground_.emplace(shaders_, quads_, solids_);
}

void WorldDrawer::Begin() {
    solids_.Sweep();
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: DrawSeeThrough draws veiled solids twice, and the second time they
    // meet their own depth.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Expects colors already multiplied by their alpha. A color of 0.3 with alpha 0.5 over 0.8
    // gives 0.3 + 0.8 * 0.5 = 0.7, while an alpha of 0 simply adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldDrawer::DrawSky(const Lighting& lighting) {
    const Atmosphere& atmosphere = lighting.atmosphere;
    const GlProgram& program = shaders_.Use(Shader::Sky);
    program.Set("top", ToVec3(atmosphere.SkyTop));
    program.Set("horizon", ToVec3(atmosphere.Horizon));
    program.Set("bottom", ToVec3(atmosphere.SkyBottom));
    program.Set("afterglow", ToVec4(atmosphere.Afterglow));
    program.Set("stars", atmosphere.Stars);
    program.Set("aspect", lighting.view.screen.x / lighting.view.screen.y);
    quads_.Draw(std::array{Vec4(0)}, 1);
}

void WorldDrawer::DrawOpaque(const Stage& stage, const Lighting& lighting) {
    const SolidDrawer::Lamps lamps{lighting.Use(shaders_, Shader::Model), lighting.lamps};
    const Mat4 view = lighting.view.Projection();
    // The depth test settles what hides what, so these copies may be reordered into longer runs.
    solids_.Draw(SolidDrawer::Select(stage, [](const Stage::Solid& solid) { return solid.in_view && IsOpaque(solid); }),
                 &lamps, SolidDrawer::Order::Free, &view);
}

// Call it between BeginBlending and EndBlending. Decals go first, before veiled solids write the
// depth that would hide the decals behind them.
void WorldDrawer::DrawSeeThrough(const Stage& stage, const Lighting& lighting) {
    const SolidDrawer::Lamps lamps{lighting.Use(shaders_, Shader::Model, true), lighting.lamps};
    solids_.Draw(SolidDrawer::Select(stage, IsDecal), &lamps);

    // Veiled solids first write their depth alone, with color masked off, so that the later draw
    // shows just their nearest surface. The same program stays in use for both, which keeps the
    // depths equal.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    solids_.Draw(SolidDrawer::Select(stage, IsVeiled), nullptr, SolidDrawer::Order::Free);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);

    SolidDrawer::Solids rest =
        SolidDrawer::Select(stage, [](const Stage::Solid& solid) { return !IsOpaque(solid) && !IsDecal(solid); });
    // Veiled solids lead, and what adds light or has another finish blends over them. The
    // partition is stable, so each half keeps its order.
    std::stable_partition(rest.begin(), rest.end(), [](const Stage::Solid* solid) { return IsVeiled(*solid); });
    solids_.Draw(rest, &lamps);
}

void WorldDrawer::BeginBlending() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
}

void WorldDrawer::EndBlending() {
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so with writes left off the next picture would keep this one's
    // depths.
    glDepthMask(GL_TRUE);
}

}  // namespace holdout
