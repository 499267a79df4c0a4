/*
 * Fades one piece of scenery out and back in by moving its material's opacity a little each frame.
 * The onCameraRay flag holds the wanted state, so repeated requests for it do nothing, and a
 * change of state cancels the running fade before starting the opposite one.
 */
#include "game/world/camera/obstacle_fadeout_script.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/state/catalogue.h"

namespace holdout {
namespace {

// In the catalogue's `transpMaterials`.
constexpr size_t kOpaque = 0;
constexpr size_t kSeeThrough = 1;

constexpr float kFadedOpacity = 0.3F;
constexpr float kOpacityPerFrame = 3 * kFrameTime;

/// One frame's worth of fading. False when the renderer has that opacity already.
bool FadeTowards(MeshRenderer& renderer, float goal) {
    float& opacity = renderer.OwnMaterial().Tint.a;
    // Exact comparison works because MoveTowards lands on the goal instead of passing it. From 1
    // to 0.3 at 3 per second takes about 0.23 seconds.
    if (opacity == goal) return false;
    opacity = MoveTowards(opacity, goal, kOpacityPerFrame);
    return true;
}

}  // namespace

void ObstacleFadeoutScript::StartFadeOut() {
    if (std::exchange(onCameraRay, true)) return;
    // Two fades left running together would pull the opacity in opposite directions and neither
    // might end.
    Cancel(fade_);
    fade_ = Run(FadeOut());
}

void ObstacleFadeoutScript::StartFadeIn() {
    if (!std::exchange(onCameraRay, false)) return;
    Cancel(fade_);
    fade_ = Run(FadeIn());
}

Routine ObstacleFadeoutScript::FadeOut() {
    Require<MeshRenderer>().SetMaterial(Get<Catalogue>().transpMaterials.at(kSeeThrough));
    while (FadeTowards(Require<MeshRenderer>(), kFadedOpacity)) co_await NextFrame();
}

Routine ObstacleFadeoutScript::FadeIn() {
    while (FadeTowards(Require<MeshRenderer>(), 1)) co_await NextFrame();
    // The opaque material returns only once opacity is back at 1, so the swap does not cut the
    // fade short.
    Require<MeshRenderer>().SetMaterial(Get<Catalogue>().transpMaterials.at(kOpaque));
}

void ObstacleFadeoutScript::Describe(Description<ObstacleFadeoutScript>& d) {
    d.Field("onCameraRay", &ObstacleFadeoutScript::onCameraRay);
}

}  // namespace holdout
