/*
 * Works out where the objects of a canvas lie on the screen. The active children of an object
 * become seats: its layout lines them up, while floating ones, or all of them without a layout,
 * are anchored to its edges. Sizes come from below, as an object that fits its content measures
 * its own children or text, and poses come from above, each built on that of its parent. Boxes
 * count y downward from the top left corner, whereas anchors and object positions count it upward,
 * hence the flips.
 */
#include "engine/ui/arrangement.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace holdout {
namespace {

constexpr float kUnbounded = TextLayout::kUnbounded;

// Half the value is the limit, so that a room still counts as unbounded after margins, padding or
// spacing were taken from it.
bool IsUnbounded(float room) { return room > kUnbounded / 2; }

/// A child and its box in its parent's units.
struct Seat {
    Object* child = nullptr;
    const Rect* rect = nullptr;
    Box box{};

    Edges Margins() const { return rect != nullptr ? rect->Margins() : Edges(); }
    Length LengthAlong(int axis) const { return rect == nullptr ? Length() : axis == 0 ? rect->Width : rect->Height; }
    bool Floats() const { return rect != nullptr && rect->Floats; }
};

// Inactive children are left out, except for `also`, which lets a caller ask where a hidden object
// would be.
std::vector<Seat> SeatsOf(const Object& parent, const Object* also) {
    std::vector<Seat> seats;
    seats.reserve(parent.Children().size());
    for (Object* child : parent.Children()) {
        if (child->IsActiveSelf() || child == also) seats.push_back({child, child->GetComponent<Rect>()});
    }
    return seats;
}

Vec2 LineUp(const Layout& layout, std::vector<Seat>& seats, Vec2 size);

/// The size that an object's layout or text needs within `room`, which is unbounded where the object is to fit.
Vec2 ContentSize(const Object& object, Vec2 room) {
    // A layout wins over a text on the same object. The seats are placed only to learn their
    // extent and are then dropped; with neither a layout nor a text the content is zero.
    if (const auto* layout = object.GetComponent<Layout>()) {
        std::vector<Seat> seats = SeatsOf(object, nullptr);
        return LineUp(*layout, seats, room);
    }
    const auto* text = object.GetComponent<Text>();
    return text != nullptr ? text->LayOut(room).extent + text->Padding.Total() : Vec2(0);
}

/// The size of a child that is given `room`, margins aside. Where the room is unbounded, filling means fitting.
Vec2 Measure(const Seat& seat, Vec2 room) {
    const Vec2 limit = seat.rect != nullptr ? seat.rect->MaxSize : Vec2(kUnbounded);
    Vec2 size{0};
    for (const int axis : {0, 1}) {
        const Length length = seat.LengthAlong(axis);
        size[axis] = length.rule == Length::Rule::Fixed  ? length.units
                     : length.rule == Length::Rule::Fill ? room[axis]
                                                         : kUnbounded;
    }
    // The width comes first, because it decides how many lines a text takes.
    for (const int axis : {0, 1}) {
        // For the height, size.x is already settled. A text that would be 500 wide but has a
        // MaxSize.x of 200 is laid out again at 200, and so gets the height of its wrapped lines.
        if (IsUnbounded(size[axis])) size[axis] = ContentSize(*seat.child, size)[axis];
        // Margins larger than the room make it negative, which ends here as a size of zero.
        size[axis] = glm::clamp(size[axis], 0.F, limit[axis]);
    }
    return size;
}

// The part of the free space that goes before the child. Holding on to just one edge puts it
// there; with both edges set, or neither, it is centred.
float ShareBetween(const std::optional<float>& near, const std::optional<float>& far) {
    return near.has_value() == far.has_value() ? 0.5F : near ? 0.F : 1.F;
}

Box Anchor(const Seat& seat, Vec2 parent) {
    if (seat.rect == nullptr) return {Vec2(0), parent};
    const Rect& rect = *seat.rect;
    // Anchors count from the bottom, so the top of the box comes from AnchorMax. In a parent of
    // 400 by 200, anchors from (0, 0.75) to (1, 1) give the top quarter, from (0, 0) to (400, 50).
    const Box anchors{parent * Vec2(rect.AnchorMin.x, 1 - rect.AnchorMax.y),
                      parent * Vec2(rect.AnchorMax.x, 1 - rect.AnchorMin.y)};
    const Box room = anchors.Inset(rect.Margins());
    const Vec2 size = Measure(seat, room.Size());
    // The free space may be negative: a child 100 wide whose anchors meet in a point, without
    // margins, starts 50 before it and so is centred on it.
    return Box::At(room.min + (room.Size() - size) *
                                  Vec2(ShareBetween(rect.Left, rect.Right), ShareBetween(rect.Top, rect.Bottom)),
                   size);
}

/// Gives each seat of a row or a column its size with its margins, and returns the extent of them all.
Vec2 MeasureLine(const std::vector<Seat*>& line, int along, float spacing, Vec2 room) {
    const auto fills = [&](const Seat* seat) {
        return seat->LengthAlong(along).rule == Length::Rule::Fill && !IsUnbounded(room[along]);
    };
    Vec2 extent{0};
    // The line must not be empty, or the count would wrap around; LineUp returns before that can
    // happen.
    extent[along] = spacing * static_cast<float>(line.size() - 1);
    const auto measure = [&](Seat& seat, Vec2 given) {
        seat.box = Box::At(Vec2(0), Measure(seat, given - seat.Margins().Total()) + seat.Margins().Total());
        extent[along] += seat.box.max[along];
        extent[1 - along] = std::max(extent[1 - along], seat.box.max[1 - along]);
    };
    // Children that do not fill go first, because the others share what is left. In a room of 300
    // with a spacing of 10, one child of 100 and two that fill, the extent is 20 + 100 = 120, and
    // each of the two gets 90.
    for (Seat* seat : line) {
        if (!fills(seat)) measure(*seat, room);
    }
    Vec2 share = room;
    share[along] =
        (room[along] - extent[along]) / std::max(1.F, static_cast<float>(std::ranges::count_if(line, fills)));
    for (Seat* seat : line) {
        if (fills(seat)) measure(*seat, share);
    }
    return extent;
}

/// The room that `extent` leaves, which is none where the room is unbounded or too small.
Vec2 Spare(Vec2 room, Vec2 extent) {
    // When the extent is too large the result is zero and not negative, so an overflowing line
    // starts at the near edge whatever its alignment, and runs out at the far one.
    return glm::max(Vec2(IsUnbounded(room.x) ? 0 : room.x, IsUnbounded(room.y) ? 0 : room.y) - extent, 0.F);
}

Vec2 PlaceLine(const Layout& layout, const std::vector<Seat*>& line, Box room) {
    const int along = layout.Flow == Layout::Kind::Row ? 0 : 1;
    const Vec2 extent = MeasureLine(line, along, layout.Spacing[along], room.Size());
    float pen = (room.min + Spare(room.Size(), extent) * ShareOf(layout.Align))[along];
    for (Seat* seat : line) {
        // Across the line each seat is aligned by itself; along it, the line was aligned as a
        // whole by the start of the pen.
        Vec2 corner = room.min + Spare(room.Size(), seat->box.Size()) * ShareOf(layout.Align);
        corner[along] = pen;
        pen += seat->box.Size()[along] + layout.Spacing[along];
        // Until here the box included the margins, which the pen needed to move on; now they are
        // taken off.
        seat->box = seat->box.Moved(corner).Inset(seat->Margins());
    }
    return extent;
}

Vec2 PlaceGrid(const Layout& layout, const std::vector<Seat*>& cells, Box room) {
    const Vec2 pitch = layout.Cell + layout.Spacing;
    const int count = static_cast<int>(cells.size());
    // A row of n cells is n * pitch - spacing wide, so one spacing is added before dividing. Cells
    // of 50 with a spacing of 10 in a width of 170 give 180 / 60 = 3 columns; the small extra
    // keeps a rounding error from making that 2. An unbounded width puts all cells in one row.
    const int columns = std::clamp(SaturatingInt((room.Size().x + layout.Spacing.x) / pitch.x + 0.001F), 1, count);
    // The rows are rounded up: 7 cells in 3 columns take 3 rows.
    const Vec2 extent = Vec2(columns, (count + columns - 1) / columns) * pitch - layout.Spacing;
    const Vec2 corner = room.min + Spare(room.Size(), extent) * ShareOf(layout.Align);
    for (int i = 0; Seat * cell : cells) {
        cell->box = Box::At(corner + Vec2(i % columns, i / columns) * pitch, layout.Cell);
        ++i;
    }
    return extent;
}

/// Places the seats that do not float, and returns the size that they need.
Vec2 LineUp(const Layout& layout, std::vector<Seat>& seats, Vec2 size) {
    std::vector<Seat*> lined;
    for (Seat& seat : seats) {
        if (!seat.Floats()) lined.push_back(&seat);
    }
    // Both ways of placing rely on at least one seat.
    if (lined.empty()) return layout.Padding.Total();
    const Box room = Box{Vec2(0), size}.Inset(layout.Padding);
    return layout.Padding.Total() + (layout.Flow == Layout::Kind::Grid ? PlaceGrid : PlaceLine)(layout, lined, room);
}

std::vector<Seat> Arrange(const Object& parent, Vec2 size, const Object* also) {
    std::vector<Seat> seats = SeatsOf(parent, also);
    const auto* layout = parent.GetComponent<Layout>();
    if (layout != nullptr) LineUp(*layout, seats, size);
    for (Seat& seat : seats) {
        // Floating children are anchored to the full size, not to what the layout's padding
        // leaves.
        if (layout == nullptr || seat.Floats()) seat.box = Anchor(seat, size);
    }
    return seats;
}

Vec2 OverflowOf(const std::vector<Seat>& seats, Vec2 size) {
    // Starting from the size itself keeps the result from being negative. Only what sticks out to
    // the right or below counts: a child that reaches down to 250 in a height of 100 overflows by
    // 150.
    Vec2 reach = size;
    for (const Seat& seat : seats) reach = glm::max(reach, seat.box.max);
    return reach - size;
}

ScreenPose PoseIn(const ScreenPose& parent, const Seat& seat, Vec2 scroll) {
    const Object& child = *seat.child;
    // The object's own position is a shift from its seat, and scrolling moves the content the
    // opposite way.
    ScreenPose pose = parent.Part(seat.box.Moved(Vec2(child.LocalPosition()) * Vec2(1, -1) - scroll));
    pose.scale *= Vec2(child.LocalScale());
    pose.sunk = 0;
    // Subtracted because y points down here, which reverses the sense of a turn.
    if (child.LocalRotation() != kNoRotation) pose.angle -= child.LocalEulerAngles().z * kDegToRad;
    if (seat.rect != nullptr) pose.opacity *= seat.rect->Opacity;
    if (const auto* mask = child.GetComponent<Mask>(); mask != nullptr && mask->IsEnabled()) {
        const Box opening = pose.Area().Inset(mask->Padding);
        // The opening can only narrow the clip that came from the parent, so nested masks cut each
        // other down.
        pose.clip = opening.IsEmpty() ? Box() : pose.clip.Within(pose.Part(opening).OnScreen());
    }
    return pose;
}

ScreenPose PoseOfCanvas(const Canvas& canvas) {
    const Vec2 screen = canvas.Size() * canvas.PixelsPerUnit();
    return {.centre = screen / 2.F,
            .size = canvas.Size(),
            .scale = Vec2(canvas.PixelsPerUnit()),
            .clip = {Vec2(0), screen}};
}

const Canvas& CanvasOf(const Object& object) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    if (canvas == nullptr) Fail(object.Path() + " is not on a canvas");
    return *canvas;
}

}  // namespace

std::vector<PlacedObject> PlaceChildren(const Object& parent, const ScreenPose& pose, const Object* also) {
    if (parent.ChildCount() == 0) return {};
    const std::vector<Seat> seats = Arrange(parent, pose.size, also);
    const auto* mask = parent.GetComponent<Mask>();
    // Scrolling stops at the end of the content: if it is 250 tall in a view of 100, a Scroll of
    // 400 counts as 150.
    const Vec2 scroll = mask != nullptr ? glm::clamp(mask->Scroll, Vec2(0), OverflowOf(seats, pose.size)) : Vec2(0);
    std::vector<PlacedObject> placed;
    placed.reserve(seats.size());
    for (const Seat& seat : seats) {
        // A canvas within a canvas is a root of its own.
        if (seat.child->GetComponent<Canvas>() == nullptr) placed.push_back({seat.child, PoseIn(pose, seat, scroll)});
    }
    return placed;
}

ScreenPose PoseOnScreen(const Object& object) {
    const Canvas& canvas = CanvasOf(object);
    if (&canvas.Self() == &object) return PoseOfCanvas(canvas);
    const Object& parent = *object.Parent();
    const ScreenPose around = PoseOnScreen(parent);
    // Without a layout or a mask on the parent the siblings have no influence, so anchoring this
    // one object is enough. Otherwise all of them must be arranged to find its place or the scroll
    // limit.
    if (parent.GetComponent<Layout>() == nullptr && parent.GetComponent<Mask>() == nullptr) {
        Seat seat{const_cast<Object*>(&object), object.GetComponent<Rect>()};
        seat.box = Anchor(seat, around.size);
        return PoseIn(around, seat, Vec2(0));
    }
    // The object is passed along so that it gets a seat even while it is inactive.
    for (const PlacedObject& sibling : PlaceChildren(parent, around, &object)) {
        if (sibling.object == &object) return sibling.pose;
    }
    return around;
}

Vec3 CanvasPosition(const Object& object) {
    const ScreenPose canvas = PoseOfCanvas(CanvasOf(object));
    // Measured from the middle of the canvas in its own units, with y up. On a canvas of 800 by
    // 600 at 2 pixels per unit the middle is pixel (800, 600), so a centre at pixel (1000, 500)
    // becomes (100, 50).
    return {(PoseOnScreen(object).centre - canvas.centre) / canvas.scale * Vec2(1, -1), 0};
}

Vec2 Overflow(const Object& parent, Vec2 size) { return OverflowOf(Arrange(parent, size, nullptr), size); }

}  // namespace holdout
