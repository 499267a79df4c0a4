/*
 * Places a smile on the canvas above its speaker. Show picks the speaker and the picture, and from
 * then on LateUpdate follows the speaker every frame. The smile goes after its lifetime, or as
 * soon as the speaker, the main camera or the canvas is missing.
 */
#include "game/ui/chat/smile_scr.h"

#include "engine/graphics/camera.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace holdout {
namespace {

constexpr float kLifetime = 2;
constexpr float kPixelsAbove = 100;

/// A point behind the camera would be projected on to the wrong side, so it is brought to just in front.
Vec3 InFrontOf(const Object& camera, Vec3 point) {
    constexpr float kJustPastThePlane = 1.01F;
    const float depth = glm::dot(camera.Forward(), point - camera.Position());
    // With the speaker 10 behind the camera, depth is -10 and the point moves 10.1 forward, to 0.1
    // in front, with its sideways offset kept.
    return depth > 0 ? point : point - camera.Forward() * depth * kJustPastThePlane;
}

}  // namespace

void SmileScr::Describe(Description<SmileScr>& d) {
    d.Field("Smiles", &SmileScr::Smiles);
    d.Field("ParentObj", &SmileScr::ParentObj);
    d.Field("DeltaVector", &SmileScr::DeltaVector);
}

void SmileScr::Show(Object& speaker, Smile smile) {
    ParentObj = speaker;
    const auto index = static_cast<size_t>(smile);
    // A smile beyond the list gets an empty sprite instead of a read past the end.
    Require<Image>().Sprite = index < Smiles.size() ? Smiles[index] : Sprite();
}

void SmileScr::Start() { DestroyAfter(kLifetime); }

void SmileScr::LateUpdate() {
    const Camera* camera = Camera::Main(GetWorld());
    const auto* canvas = Self().GetComponentInParent<Canvas>();
    if (!ParentObj || camera == nullptr || canvas == nullptr) return Destroy(Self());
    const Vec2 share(camera->WorldToViewport(InFrontOf(camera->Self(), ParentObj->Position())));
    // The viewport runs from 0 to 1, so taking off a half measures from the middle of the canvas.
    const Vec2 wanted = (share - 0.5F) * canvas->Size() + DeltaVector + Vec2(0, kPixelsAbove / canvas->PixelsPerUnit());
    // Half the smile's own size is taken off as well, or it would hang half over the edge.
    const Vec2 limit = (canvas->Size() - RectSize(Self())) / 2.0F;
    Self().SetLocalPosition({glm::clamp(wanted, -limit, limit), 0});
}

}  // namespace holdout
