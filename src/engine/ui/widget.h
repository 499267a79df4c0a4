#pragma once

#include "engine/core/component.h"

namespace holdout {

class DrawList;
struct ScreenPose;

/// A finger, or the mouse while its button is down. Positions are pixels from the top left.
struct Touch {
    Vec2 start{0};
    Vec2 position{0};
    Vec2 step{0};  ///< Since it was last reported.
};

/// A component that takes part in the interface: it draws in its object's rectangle, answers the pointer, or both.
class Widget : public Component {
public:
    /// Changes how its object and all below it are drawn. Where the pointer finds them stays as it is.
    virtual void Restyle(ScreenPose& /*pose*/) const {}
    // In this order, with the object's children before the last.
    virtual void DrawUnder(DrawList& /*list*/, const ScreenPose& /*pose*/) const {}
    virtual void Draw(DrawList& /*list*/, const ScreenPose& /*pose*/) const {}
    virtual void DrawOver(DrawList& /*list*/, const ScreenPose& /*pose*/) const {}

    /// Whether the pointer stops at this object instead of reaching what lies behind it.
    virtual bool CatchesPointer() const { return false; }
};

/// A widget that answers the pointer, on its own object and on descendants that have no control of their own.
class Control : public Widget {
public:
    bool CatchesPointer() const override { return true; }
    virtual bool IsUsable() const { return true; }

    virtual void OnPointerDown(const Touch& /*touch*/) {}
    virtual void OnPointerDrag(const Touch& /*touch*/) {}
    /// Follows every `OnPointerDown`, however the touch ends.
    virtual void OnPointerUp(const Touch& /*touch*/) {}
    /// After `OnPointerUp`, if the touch ended where it began.
    virtual void OnPointerClick(const Touch& /*touch*/) {}
    /// Whether a touch stays its own when it moves, instead of passing to a scroll view around it.
    virtual bool KeepsDrags() const { return false; }
};

}  // namespace holdout
