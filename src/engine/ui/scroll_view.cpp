/*
 * Scrolls by changing the `Scroll` of the mask on child 0, along one axis. Drags move it at once
 * through `ScrollTo`, which keeps it in range; the wheel only adds speed, which `Update` turns
 * into movement and lets fade frame by frame. The range is measured anew at each use, so the
 * offset and the bar follow content that grows or shrinks.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/rect.h"
#include "engine/ui/theme.h"

namespace holdout {
namespace {

constexpr float kGlide = 0.9F;  // of its speed is left after a frame
constexpr float kRestingSpeed = 0.2F;
constexpr float kWheelStep = 100;

constexpr float kBarWidth = 8;
constexpr float kBarInset = 3;
constexpr float kBarGrip = 6;  // this much beside the bar still takes hold of it
constexpr float kShortestHandle = 36;

}  // namespace

void ScrollView::Describe(Description<ScrollView>& d) {
    d.Field("Horizontal", &ScrollView::Horizontal);
    d.Method("ScrollTo", &ScrollView::ScrollTo);
    d.Check([](const ScrollView& view, Checker& checker) {
        const bool has_viewport = view.Self().ChildCount() > 0 && view.Self().Child(0).GetComponent<Mask>() != nullptr;
        if (!has_viewport) checker.Problem("child 0 of a scroll view needs a Mask");
    });
}

void ScrollView::ScrollTo(float offset) {
    Self().Child(0).Require<Mask>().Scroll[Axis()] = std::clamp(offset, 0.F, Range());
}

float ScrollView::Offset() const { return std::min(Self().Child(0).Require<Mask>().Scroll[Axis()], Range()); }

void ScrollView::Reveal(const Object& item) {
    const ScreenPose viewport = PoseOnScreen(Self().Child(0));
    const Box box = PoseOnScreen(item).OnScreen();
    const float before = viewport.FromScreen(box.min)[Axis()];
    const float beyond = viewport.FromScreen(box.max)[Axis()] - viewport.size[Axis()];
    speed_ = 0;
    // In a viewport 200 long, an item from 180 to 260 scrolls by 60 and one from -30 to 10 by -30.
    // One too long to fit, from 20 to 300, scrolls by 20, so that its start shows.
    ScrollTo(Offset() + std::min(before, std::max(beyond, 0.F)));
}

// A notch adds a speed of 10, and 10 + 9 + 8.1 and so on would come to the wheel step of 100; the
// glide ends about 2 short of it, at the resting speed.
void ScrollView::OnWheel(float notches) { speed_ -= notches * kWheelStep * (1 - kGlide); }

void ScrollView::OnPointerDown(const Touch& touch) {
    const ScreenPose pose = PoseOnScreen(Self());
    is_held_ = true;
    holds_bar_ = CanScroll() && Track(pose.size).Grown(kBarGrip).Contains(pose.FromScreen(touch.start));
    speed_ = 0;
}

void ScrollView::OnPointerDrag(const Touch& touch) {
    const ScreenPose pose = PoseOnScreen(Self());
    const float step = (touch.step / pose.scale)[Axis()];
    // The handle's free way stands for the whole range: with a range of 300 and 150 to travel, a
    // step of 10 scrolls 20. The minimum of 1 keeps the division from zero.
    const float travel = std::max(1.F, (Track(pose.size).Size() - BarHandle(pose.size).Size())[Axis()]);
    speed_ = holds_bar_ ? 0 : -step;
    ScrollTo(Offset() + (holds_bar_ ? step * Range() / travel : -step));
}

void ScrollView::OnPointerUp(const Touch& /*touch*/) { is_held_ = false; }

void ScrollView::Update() {
    if (std::abs(speed_) < kRestingSpeed) return;
    if (!is_held_) ScrollTo(Offset() + speed_);
    // While held, the speed fades faster and moves nothing, so a pointer that rests before it lets
    // go leaves no glide.
    speed_ *= is_held_ ? kGlide * kGlide : kGlide;
}

void ScrollView::DrawOver(DrawList& list, const ScreenPose& pose) const {
    if (!CanScroll()) return;
    list.AddSprite(list.GetTheme().ScrollTrack, pose.Part(Track(pose.size)));
    list.AddSprite(list.GetTheme().ScrollHandle, pose.Part(BarHandle(pose.size)));
}

float ScrollView::Range() const {
    const Object& viewport = Self().Child(0);
    // Rounded down, so that less than one unit of overflow brings no bar.
    return std::floor(Overflow(viewport, RectSize(viewport))[Axis()]);
}

Box ScrollView::Track(Vec2 size) const {
    Box track = Box{Vec2(0), size}.Grown(-kBarInset);
    track.min[1 - Axis()] = track.max[1 - Axis()] - kBarWidth;
    return track;
}

Box ScrollView::BarHandle(Vec2 size) const {
    Box handle = Track(size);
    const float range = Range();
    const float track = handle.Size()[Axis()];
    const float length = std::max(kShortestHandle, track * HandleSize(size[Axis()] / (size[Axis()] + range)));
    handle.min[Axis()] += (track - length) * Offset() / std::max(range, 1.F);
    handle.max[Axis()] = handle.min[Axis()] + length;
    return handle;
}

}  // namespace holdout
