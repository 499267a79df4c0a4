/*
 * Edits one line of UTF-8 text and shows it through the Text beside it. Type decides whether a
 * stroke ends the editing or goes on to Edit, which decodes Value, changes it by characters and
 * encodes it again. LateUpdate then has Show choose the part of the text that is displayed; clicks
 * and the caret count their letters from the start of that part. SetFocus keeps has_focus_ and the
 * text focus of Input in step.
 */
#include "engine/ui/input_field.h"

#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace holdout {
namespace {

constexpr int kBlinkFrames = 32;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.15F;  // of the text's size
constexpr float kLockedOpacity = 0.55F;
constexpr Color kSelection = Color::Hex(0x52B0FF, 0.4F);

bool Erases(Key key) { return key == Key::Backspace || key == Key::Delete; }

bool MovesCaret(Key key) { return key == Key::Left || key == Key::Right || key == Key::Home || key == Key::End; }

}  // namespace

void InputField::Describe(Description<InputField>& d) {
    d.Field("Value", &InputField::Value);
    d.Field("Limit", &InputField::Limit);
    d.Field("ByteLimit", &InputField::ByteLimit);
    d.Field("IsPassword", &InputField::IsPassword);
    d.Field("Interactable", &InputField::Interactable);
    d.Field("FocusWhenShown", &InputField::FocusWhenShown);
    d.Field("Placeholder", &InputField::Placeholder);
    d.Field("OnFocus", &InputField::OnFocus);
    d.Field("OnSubmit", &InputField::OnSubmit);
    d.Field("OnEdited", &InputField::OnEdited);
    d.Method("Focus", &InputField::Focus);
    d.Check([](const InputField& field, Checker& checker) {
        if (field.GetComponent<Text>() == nullptr) checker.Problem("an input field needs a Text beside it");
    });
}

void InputField::Focus() {
    if (has_focus_ || !Interactable || !IsRunning()) return;
    // The other field has to leave first: its SetFocus(false) would otherwise switch off the text
    // focus that this one has just switched on.
    if (InputField* other = Get<Interface>().FocusedField()) other->Leave();
    SetFocus(true);
    value_at_focus_ = Value;
    caret_ = DecodeUtf8(Value).size();
    OnFocus.Make(*this);
}

void InputField::EndEditing(bool submitted) {
    if (!has_focus_) return;
    // Comes before the calls, so a handler finds the field already left, and a Leave from inside
    // one returns at once. Value is kept even after Escape; value_at_focus_ is only compared with
    // it.
    SetFocus(false);
    if (submitted || Value != value_at_focus_) OnEdited.Make(*this);
    if (!submitted) return;
    OnSubmit.Make(*this);
    Submitted.Raise();
}

void InputField::SetFocus(bool focused) {
    has_focus_ = all_selected_ = focused;
    first_shown_ = 0;
    // Restarts the blinking, so that the caret is visible at once.
    last_stroke_ = GetApp().Frame();
    Get<Input>().SetTextFocus(focused);
}

void InputField::Type(const Keystroke& stroke) {
    last_stroke_ = GetApp().Frame();
    if (stroke.key == Key::Enter || stroke.key == Key::Escape) return EndEditing(stroke.key == Key::Enter);
    if (stroke.control && stroke.key == Key::A) all_selected_ = true;
    // A paste becomes a stroke that carries just text, and so passes through the same limits as
    // typing.
    if (stroke.control && stroke.key == Key::V) return Edit({.text = Get<Clipboard>().Text()});
    if (!stroke.text.empty() || Erases(stroke.key) || MovesCaret(stroke.key)) Edit(stroke);
}

void InputField::Edit(const Keystroke& stroke) {
    // Any stroke ends the selection, but one that moves the caret keeps the text.
    if (std::exchange(all_selected_, false) && !MovesCaret(stroke.key)) Value.clear();
    std::u32string text = DecodeUtf8(Value);
    // Value may have become shorter than the caret's position, by the clearing above or by a
    // change from outside.
    caret_ = std::min(caret_, text.size());
    // 0 at the start of the text and 1 elsewhere, so the unsigned caret cannot wrap below zero.
    const size_t back = std::min<size_t>(caret_, 1);
    switch (stroke.key) {
        case Key::Left:
            caret_ -= back;
            break;
        case Key::Right:
            caret_ = std::min(caret_ + 1, text.size());
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = text.size();
            break;
        case Key::Backspace:
            // With "abc" and the caret at 2, this erases from 1 and leaves "ac" with the caret at
            // 1.
            text.erase(caret_ -= back, back);
            break;
        case Key::Delete:
            // At the end of the text this is allowed and erases nothing.
            text.erase(caret_, 1);
            break;
        default:
            Insert(text, stroke.text);
    }
    Value = EncodeUtf8(text);
}

/// What does not fit is left out from the first letter that does not, so that a paste is never cut up.
void InputField::Insert(std::u32string& text, std::string_view typed) {
    size_t bytes = EncodeUtf8(text).size();
    for (const Letter& letter : RichText::Literal(typed).letters) {
        // Skipped rather than refused, so a paste of several lines is joined into one.
        if (letter.code == U'\n') continue;
        const size_t size = EncodeUtf8(std::u32string_view(&letter.code, 1)).size();
        // With a ByteLimit of 5 and "abc" in the field, "é" still fits with its two bytes, and an
        // "x" after it ends the insertion.
        if (std::ssize(text) >= Limit || (ByteLimit > 0 && bytes + size > static_cast<size_t>(ByteLimit))) return;
        text.insert(caret_++, 1, letter.code);
        bytes += size;
    }
}

void InputField::OnPointerClick(const Touch& touch) {
    const ScreenPose pose = PoseOnScreen(Self());
    const Text& label = Require<Text>();
    const float x = pose.FromScreen(touch.position).x - label.Padding.left;
    // A click past a letter's middle puts the caret behind it: with the pen at 10 and a width of
    // 8, that is from 14 on.
    const auto is_before = [x](const PlacedLetter& placed) { return placed.pen.x + placed.width / 2 < x; };
    // The first click just takes the keyboard, with the whole text selected; a further one places
    // the caret.
    if (!has_focus_) return Focus();
    all_selected_ = false;
    caret_ = first_shown_ + static_cast<size_t>(std::ranges::count_if(label.LayOut(pose.size).letters, is_before));
}

void InputField::OnEnable() {
    if (FocusWhenShown) Focus();
}

void InputField::OnDisable() {
    // Unlike Leave, this gives the keyboard back without calling OnEdited.
    if (has_focus_) SetFocus(false);
}

void InputField::LateUpdate() {
    if (has_focus_ && !Interactable) SetFocus(false);
    if (Placeholder) Placeholder->SetActive(Value.empty());
    Show();
}

void InputField::Show() {
    Text& label = Require<Text>();
    std::u32string text = DecodeUtf8(Value);
    // One dot for each character, so caret positions mean the same in the hidden text. Value
    // itself stays as typed.
    if (IsPassword) text.assign(text.size(), U'•');
    caret_ = std::min(caret_, text.size());
    // Moves the start right, a character at a time, until the caret's position lies among the
    // letters laid out. With ten letters laid out each time and the caret at 12, it stops at 3.
    // Reaching the caret ends the loop in any case, and without focus the start stays at 0.
    for (first_shown_ = std::min(first_shown_, caret_);; ++first_shown_) {
        label.Value = EncodeUtf8(std::u32string_view(text).substr(first_shown_));
        if (!has_focus_ || first_shown_ == caret_) return;
        const TextLayout& layout = label.LayOut(RectSize(Self()));
        if (!layout.isCutOff || caret_ - first_shown_ < layout.letters.size()) return;
    }
}

void InputField::Restyle(ScreenPose& pose) const {
    if (!Interactable) pose.opacity *= kLockedOpacity;
}

void InputField::DrawOver(DrawList& list, const ScreenPose& pose) const {
    if (!has_focus_) return;
    const Text& label = Require<Text>();
    const TextLayout& layout = label.LayOut(pose.size);
    const Box line = pose.Area().Inset(label.Padding);
    // An empty line has no letter to take the pen from, so the alignment alone places the caret.
    const float start = layout.letters.empty() ? line.Size().x * ShareOf(label.Align).x : layout.letters.front().pen.x;
    Box span = Box::Around({line.min.x + start, line.Centre().y}, {0, label.Size * kCaretHeight});
    for (size_t i = 0; i < layout.letters.size() && first_shown_ + i < caret_; ++i)
        span.max.x += layout.letters[i].width;
    if (all_selected_) list.AddSprite({}, pose.Part(span), {.color = kSelection});
    // The box has reached from the text's start to the caret; now it is narrowed to a bar at its
    // right end.
    span.min.x = span.max.x - kCaretWidth;
    // Shown for 32 frames and hidden for 32: 40 frames after a stroke, 40 / 32 is 1, which is odd,
    // so it is hidden.
    if ((GetApp().Frame() - last_stroke_) / kBlinkFrames % 2 == 0) list.AddSprite({}, pose.Part(span));
}

}  // namespace holdout
