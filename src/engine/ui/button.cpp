/*
 * Turns pointer events into a held flag, raised events and calls from data, and adjusts the
 * button's pose to show its state. Pointer down and up set and clear the flag, and Restyle reads
 * it along with Interactable and the mouse position when a pose is worked out. A pointer click and
 * a direct Click take the same path.
 */
#include "engine/ui/button.h"

#include "engine/ui/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/key_cap.h"

namespace holdout {
namespace {

constexpr float kDip = 3;
constexpr float kHeldBrightness = 0.92F;
constexpr float kHoverBrightness = 1.12F;
constexpr float kDisabledBrightness = 0.78F;
constexpr float kDisabledSaturation = 0.3F;

constexpr Vec2 kKeyCapCentre{6, 4};

}  // namespace

void Button::Describe(Description<Button>& d) {
    d.Field("Interactable", &Button::Interactable);
    d.Field("GreysOut", &Button::GreysOut);
    d.Field("Key", &Button::Key);
    d.Field("ShowKey", &Button::ShowKey);
    d.Field("BringsField", &Button::BringsField);
    d.Field("OnClick", &Button::OnClick);
    d.Field("OnDown", &Button::OnDown);
    d.Field("OnUp", &Button::OnUp);
    d.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!Interactable) return;
    // The calls from data run before the listeners of Clicked.
    OnClick.Make(*this);
    Clicked.Raise();
}

void Button::Restyle(ScreenPose& pose) const {
    // The cases exclude each other in this order, so a disabled button neither dips nor lights up,
    // even while held.
    if (!Interactable) {
        if (!GreysOut) return;
        pose.brightness *= kDisabledBrightness;
        pose.saturation *= kDisabledSaturation;
    } else if (held_) {
        pose.brightness *= kHeldBrightness;
        // The centre is in pixels, so at a scale of 2 the dip of 3 units moves it by 6; `sunk`
        // stays in units.
        pose.centre.y += kDip * pose.scale.y;
        pose.sunk = kDip;
    } else if (Get<Interface>().IsUnderMouse(Self())) {
        pose.brightness *= kHoverBrightness;
    }
}

void Button::DrawOver(DrawList& list, const ScreenPose& pose) const {
    if (ShowKey) DrawKeyCap(*this, Key.key, kKeyCapCentre, list, pose);
}

void Button::OnPointerDown(const Touch& /*touch*/) {
    held_ = true;
    Pressed.Raise();
    if (Interactable) OnDown.Make(*this);
}

void Button::OnPointerUp(const Touch& /*touch*/) {
    held_ = false;
    Released.Raise();
    OnUp.Make(*this);
}

}  // namespace holdout
