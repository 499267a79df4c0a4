#pragma once

#include "engine/core/event.h"
#include "engine/ui/calls.h"
#include "engine/ui/widget.h"

namespace holdout {

class Image;
class Rect;

/// Picks a number by where the pointer is between its left and its right side.
class Slider final : public Control {
public:
    float Value = 0;
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    Handle<Image> Fill;
    Handle<Rect> Knob;
    Calls OnChange;

    Event<float> Changed;

    static void Describe(Description<Slider>& d);

    void OnPointerDown(const Touch& touch) override { OnPointerDrag(touch); }
    void OnPointerDrag(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }

private:
    void LateUpdate() override;
};

}  // namespace holdout
