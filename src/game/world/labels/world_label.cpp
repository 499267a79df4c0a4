/*
 * Keeps canvas elements over objects in the world. `CreateLabel` copies a label into a named group
 * and calls `Follow`, which stores the target and places the label; `LateUpdate` then places it
 * again each frame, or destroys it once the target is gone.
 */
#include "game/world/labels/world_label.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace holdout {

void WorldLabel::Follow(Object& target) {
    followed_ = target;
    // Placing at once spares the label a frame at its template's position.
    Place();
}

void WorldLabel::LateUpdate() {
    if (!followed_ || followed_->IsDestroyed()) return Destroy(Self());
    Place();
}

void WorldLabel::Place() {
    constexpr Vec2 kOffScreen{-10};
    const Camera* camera = Camera::Main(GetWorld());
    const Canvas* canvas = Self().GetComponentInParent<Canvas>();
    if (camera == nullptr || canvas == nullptr) return;
    const Vec3 seen = camera->WorldToViewport(followed_->Position() + DeltaVector3);
    // What lies behind the camera would be mirrored into view.
    const Vec2 viewport = seen.z > 0 ? Vec2(seen) : kOffScreen;
    // Viewport coordinates run from 0 to 1, local ones from the centre: 0.75 on a canvas 800 wide
    // gives 200.
    Self().SetLocalPosition(Vec3((viewport - 0.5F) * canvas->Size() + DeltaVector, 0));
}

void WorldLabel::Describe(Description<WorldLabel>& d) {
    d.Field("DeltaVector3", &WorldLabel::DeltaVector3);
    d.Field("DeltaVector", &WorldLabel::DeltaVector);
}

void HeroNickHeaderScr::Describe(Description<HeroNickHeaderScr>& d) {
    d.Base<WorldLabel>();
    d.Field("HeroTr", &HeroNickHeaderScr::followed_);
}

Object* CreateLabel(const Object* label, std::string_view group, Object& target) {
    World& world = *target.GetWorld();
    Object* parent = world.Find(group);
    if (label == nullptr || parent == nullptr) return nullptr;
    Object& created = world.Instantiate(label, parent);
    created.Require<WorldLabel>().Follow(target);
    return &created;
}

}  // namespace holdout
