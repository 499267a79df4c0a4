#pragma once

#include <array>
#include <string>

#include "engine/ui/hotkey.h"
#include "engine/ui/widget.h"

namespace holdout {

/// An on-screen stick that feeds two axes, from a touch or from four keys. They read zero while it is hidden.
class Stick final : public Control {
public:
    std::string HorizontalAxis;
    std::string VerticalAxis;
    /// Up, left, down, right. A device that has keys names them round the knob.
    std::array<Hotkey, 4> Keys;
    Handle<Object> Knob;
    /// How far the knob travels.
    float Radius = 50;

    static void Describe(Description<Stick>& d);

    void DrawOver(DrawList& list, const ScreenPose& pose) const override;
    void OnPointerDown(const Touch& touch) override { OnPointerDrag(touch); }
    void OnPointerDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& /*touch*/) override { pull_.reset(); }
    bool KeepsDrags() const override { return true; }

    /// Sets the axes for this frame.
    void Steer();

private:
    void OnDisable() override;
    void Feed(Vec2 tilt);

    std::optional<Vec2> pull_;
};

}  // namespace holdout
