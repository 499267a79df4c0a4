#pragma once

#include "engine/core/event.h"
#include "engine/ui/calls.h"
#include "engine/ui/hotkey.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Makes its object something to press. It lights up under the mouse, dips while held and turns grey when it is not
/// interactable; such a button still stops the pointer.
class Button final : public Control {
public:
    bool Interactable = true;
    /// Off for a button that has its own way of showing that it cannot be pressed.
    bool GreysOut = true;
    /// Presses it too, as long as the pointer could. Of several buttons with one key, only the topmost answers.
    Hotkey Key;
    /// Names the key in a corner, on a device that has keys.
    bool ShowKey = false;
    /// Its click brings up a field, so that keys become letters while it is held, even where a stick steers, and
    /// while it is on show where none steers.
    bool BringsField = false;
    Calls OnClick;
    Calls OnDown;
    Calls OnUp;

    Event<> Clicked;
    /// These two are raised whether or not it is interactable.
    Event<> Pressed;
    Event<> Released;

    static void Describe(Description<Button>& d);

    bool IsHeld() const { return held_; }
    /// Does what a click does, unless it is not interactable.
    void Click();

    bool IsUsable() const override { return Interactable; }
    void Restyle(ScreenPose& pose) const override;
    void DrawOver(DrawList& list, const ScreenPose& pose) const override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& /*touch*/) override { Click(); }

private:
    bool held_ = false;
};

}  // namespace holdout
