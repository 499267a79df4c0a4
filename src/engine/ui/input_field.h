#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/calls.h"
#include "engine/ui/widget.h"

namespace holdout {

struct Keystroke;

/// One line of text to edit, shown by the `Text` of the same object. A click gives it the keyboard; Enter, Escape
/// or a click elsewhere takes it away, and Tab passes it to the next field.
class InputField final : public Control {
public:
    std::string Value;
    /// The most characters that can be typed.
    int Limit = 100;
    /// The most bytes that the text may take in UTF-8, for a text that must fit a message; 0 for no such limit.
    int ByteLimit = 0;
    bool IsPassword = false;
    bool Interactable = true;
    bool FocusWhenShown = false;
    /// Shown while it is empty.
    Handle<Object> Placeholder;
    Calls OnFocus;
    /// On Enter.
    Calls OnSubmit;
    /// On Enter, and when the player leaves it in any other way after changing it.
    Calls OnEdited;

    Event<> Submitted;

    static void Describe(Description<InputField>& d);

    bool HasFocus() const { return has_focus_; }
    void Focus();
    void Leave() { EndEditing(false); }
    void Type(const Keystroke& stroke);

    bool IsUsable() const override { return Interactable; }
    void OnPointerClick(const Touch& touch) override;
    void Restyle(ScreenPose& pose) const override;
    void DrawOver(DrawList& list, const ScreenPose& pose) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetFocus(bool focused);
    void EndEditing(bool submitted);
    void Edit(const Keystroke& stroke);
    void Insert(std::u32string& text, std::string_view typed);
    void Show();

    bool has_focus_ = false;
    bool all_selected_ = false;  ///< From getting the keyboard until the first stroke, which replaces the text.
    std::string value_at_focus_;
    size_t caret_ = 0;         ///< In characters.
    size_t first_shown_ = 0;   ///< A long text slides to keep the caret in view.
    int64_t last_stroke_ = 0;  ///< The frame from which the caret blinks.
};

}  // namespace holdout
