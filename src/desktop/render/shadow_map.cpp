/*
 * Renders the stage's shadow casters from the sun's side into a square depth texture and hands
 * back the matrix that leads from the world into it. The constructor makes texture and
 * framebuffer; each Draw fits the projection to the current view, fills the map through the
 * caller's SolidDrawer and leaves the texture bound for the passes that follow.
 */
#include "desktop/render/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace holdout {
namespace {

constexpr int kSide = 2048;
/// The map's edge stays empty, so that whatever lies beyond it is in the sun.
constexpr int kBorder = 2;
constexpr float kDepth = 220;

/// It moves and grows in steps, or the edges of all shadows would crawl as the camera moves.
Mat4 SunProjection(const Lighting& lighting) {
    constexpr float kReachStep = 16;
    constexpr float kReachPerWidth = 1.9F;
    // A view from above takes in more beyond its focus than before it.
    constexpr float kLookAhead = 0.3F;
    const View& view = lighting.view;
    const Vec3 focus = lighting.Focus();
    const float half_width = glm::distance(view.eye, focus) * std::max(view.Opening().x, view.Opening().y * 1.6F);
    // A half width of 20 gives 20 * 1.9 / 16 = 2.375, so 3 steps and a reach of 48; a texel is
    // then 96 / 2048, about 0.047.
    const float reach = std::ceil(half_width * kReachPerWidth / kReachStep) * kReachStep;
    const Mat4 from_sun = glm::lookAtLH(lighting.to_sun, Vec3(0), std::abs(lighting.to_sun.y) < 0.99F ? kUp : kForward);
    const float texel = 2 * reach / kSide;
    const Vec3 ahead = focus + Flat(view.rotation * kForward) * reach * kLookAhead;
    // Rounded in the sun's space, where the texels lie along x and y; whole steps in world space
    // would still land between texels.
    const Vec3 middle = glm::floor(Vec3(from_sun * Vec4(ahead, 1)) / texel) * texel;
    return glm::orthoLH_NO(middle.x - reach, middle.x + reach, middle.y - reach, middle.y + reach, middle.z - kDepth,
                           middle.z + kDepth) *
           from_sun;
}

// Does not ask for in_view, as a solid outside the picture can throw its shadow into it.
bool CastsShadow(const Stage::Solid& solid) {
    return solid.shade != Stage::Shade::None && solid.piece->finish == Model::Finish::Solid &&
           (solid.material.Tint.a >= 1 || solid.shade == Stage::Shade::Baked) && !solid.material.Additive;
}

}  // namespace

ShadowMap::ShadowMap() {
    const FramebufferScope scope;
    AllocateTexture(depth_, GL_DEPTH_COMPONENT16, glm::ivec2(kSide));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
}

Mat4 ShadowMap::Draw(const Stage& stage, const Lighting& lighting, Shaders& shaders, SolidDrawer& solids) {
    const FramebufferScope scope;
    const Mat4 projection = SunProjection(lighting);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, kSide, kSide);
    // Cleared before the scissor is on, since glClear obeys it and the border would keep whatever
    // it held.
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(kBorder, kBorder, kSide - 2 * kBorder, kSide - 2 * kBorder);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, or lit surfaces would shadow themselves in
    // stripes.
    glPolygonOffset(2.5F, 4);
    shaders.Use(Shader::Depth).Set("viewProjection", projection);
    solids.Draw(SolidDrawer::Select(stage, CastsShadow));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + Shaders::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_.Name());
    glActiveTexture(GL_TEXTURE0);
    return projection;
}

}  // namespace holdout
