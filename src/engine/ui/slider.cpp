/*
 * Turns the pointer's place across the object into a value, for presses and drags alike.
 * `LateUpdate` derives the fill and the knob from `Value`, so a value set from elsewhere shows as
 * well.
 */
#include "engine/ui/slider.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace holdout {

void Slider::Describe(Description<Slider>& d) {
    d.Field("Value", &Slider::Value);
    d.Field("Min", &Slider::Min);
    d.Field("Max", &Slider::Max);
    d.Field("WholeNumbers", &Slider::WholeNumbers);
    d.Field("Fill", &Slider::Fill);
    d.Field("Knob", &Slider::Knob);
    d.Field("OnChange", &Slider::OnChange);
}

void Slider::OnPointerDrag(const Touch& touch) {
    const ScreenPose pose = PoseOnScreen(Self());
    const float exact = Lerp(Min, Max, pose.FromScreen(touch.position).x / pose.size.x);
    const float picked = WholeNumbers ? std::round(exact) : exact;
    // With whole numbers many small drags round to the same value; listeners hear only of a
    // change.
    if (picked == Value) return;
    Value = picked;
    OnChange.Make(*this);
    Changed.Raise(Value);
}

void Slider::LateUpdate() {
    // A range with no length gives 0 instead of a division by zero.
    const float share = Max > Min ? Clamp01((Value - Min) / (Max - Min)) : 0;
    if (Fill) Fill->Fill = share;
    if (Knob) Knob->AnchorMin.x = Knob->AnchorMax.x = share;
}

}  // namespace holdout
