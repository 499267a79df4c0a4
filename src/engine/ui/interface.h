#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/device/input.h"
#include "engine/device/key.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/widget.h"

namespace holdout {

class InputField;

/// All the canvases of one game: brings them the pointer and the keys, and draws them.
class Interface {
public:
    explicit Interface(App& app);

    /// An empty list for this game's font and theme.
    DrawList NewDrawList() const;
    /// Adds every canvas, on top of what the list holds.
    void Draw(DrawList& list);

    /// Every shown object of every canvas, from back to front.
    std::vector<PlacedObject> Shown() const;
    /// The topmost object that stops the pointer at a pixel, or null.
    Object* HitTest(Vec2 pixel) const;
    /// The pixel at which a tap lands on this object; none when it is hidden, covered or scrolled out of view.
    std::optional<Vec2> TapPoint(const Object& object) const;

    /// The field that has the keyboard, or null.
    InputField* FocusedField() const;
    /// As of the last picture.
    bool IsUnderMouse(const Object& object) const { return under_mouse_ == object; }

private:
    /// A touch or a key that is down, and the object whose controls hear of it.
    struct Press {
        Handle<Object> owner;
        Touch touch;
        Box area;  ///< Where letting go counts as a click.
    };
    using Notice = void (Control::*)(const Touch&);

    bool IsTypingExpected() const;
    void TakeInput();
    void TakePointer(const PointerEvent& event);
    Press BeginPress(Vec2 pixel);
    void Drag(Press& press);
    void TakeWheel(Vec2 notches, Vec2 pixel);
    InputField* FieldTypedInto();
    void TakeStroke(const Keystroke& stroke, Input::Keys& game_presses);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(const Keystroke& stroke);
    void FocusNextField(const InputField& current);
    void Tell(const Press& press, Notice notice);

    App& app_;
    std::map<int, Press> presses_;
    std::map<Key, Press> key_presses_;
    Input::Keys keys_down_;
    /// The keys that were down when the field that has the keyboard got it, until they are let go.
    Input::Keys keys_down_before_field_;
    Handle<Object> typed_into_;
    std::optional<Vec2> mouse_;
    Handle<Object> under_mouse_;
};

}  // namespace holdout
