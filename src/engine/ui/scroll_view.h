#pragma once

#include "engine/ui/box.h"
#include "engine/ui/widget.h"

namespace holdout {

class Mask;

/// Scrolls the children of its child 0, which has a `Mask`, by dragging, by the wheel and by its bar.
class ScrollView : public Control {
public:
    bool Horizontal = false;

    static void Describe(Description<ScrollView>& d);

    /// In its own units from the start.
    void ScrollTo(float offset);
    float Offset() const;
    /// Scrolls just far enough to show all of a descendant.
    void Reveal(const Object& item);
    /// Whether there is more than it shows.
    bool CanScroll() const { return Range() > 0; }

    void OnWheel(float notches);
    void OnPointerDown(const Touch& touch) override;
    void OnPointerDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }
    void DrawOver(DrawList& list, const ScreenPose& pose) const override;

protected:
    /// The length of the bar's handle as a share of the bar, given the share of the content that is in view.
    virtual float HandleSize(float share_in_view) const { return share_in_view; }
    void Update() override;

private:
    int Axis() const { return Horizontal ? 0 : 1; }
    float Range() const;
    Box Track(Vec2 size) const;
    Box BarHandle(Vec2 size) const;

    float speed_ = 0;  ///< Units a frame, at which it glides on.
    bool is_held_ = false;
    bool holds_bar_ = false;
};

}  // namespace holdout
