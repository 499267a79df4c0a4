/*
 * Turns a drag, or four keys while no touch holds the stick, into a tilt no longer than 1 and
 * writes it to two named input axes. Pointer events only store or clear the pull; the axes follow
 * when `Steer` runs, or go to zero on disabling.
 */
#include "engine/ui/stick.h"

#include "engine/device/input.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/key_cap.h"

namespace holdout {

void Stick::Describe(Description<Stick>& d) {
    d.Field("HorizontalAxis", &Stick::HorizontalAxis);
    d.Field("VerticalAxis", &Stick::VerticalAxis);
    d.Field("Keys", &Stick::Keys);
    d.Field("Knob", &Stick::Knob);
    d.Field("Radius", &Stick::Radius);
}

void Stick::DrawOver(DrawList& list, const ScreenPose& pose) const {
    constexpr std::array<Vec2, 4> kCapOffsets{{{0, -62}, {-62, 0}, {0, 62}, {62, 0}}};
    for (size_t side = 0; side < Keys.size(); ++side) {
        DrawKeyCap(*this, Keys[side].key, pose.Area().Centre() + kCapOffsets[side], list, pose);
    }
}

void Stick::OnPointerDrag(const Touch& touch) {
    const ScreenPose pose = PoseOnScreen(Self());
    // Pixels grow downwards but the axis grows upwards, hence the flipped y. With `Radius` 50 and
    // scale 2, a touch 100 pixels right of the centre gives (1, 0).
    pull_ = (touch.position - pose.centre) / pose.scale * Vec2(1, -1) / Radius;
}

void Stick::Steer() {
    const Input& input = Get<Input>();
    const auto [up, left, down, right] = Keys;
    const Vec2 tilt = pull_.value_or(Vec2(input.KeyAxis(left.key, right.key), input.KeyAxis(down.key, up.key)));
    // A tilt of (1, 1) is fed as about (0.71, 0.71), while (0.3, 0) stays as it is.
    Feed(tilt / std::max(1.F, glm::length(tilt)));
}

void Stick::OnDisable() {
    pull_.reset();
    Feed(Vec2(0));
}

void Stick::Feed(Vec2 tilt) {
    Get<Input>().SetAxis(HorizontalAxis, tilt.x);
    Get<Input>().SetAxis(VerticalAxis, tilt.y);
    if (Knob) Knob->SetLocalPosition({tilt * Radius, 0});
}

}  // namespace holdout
