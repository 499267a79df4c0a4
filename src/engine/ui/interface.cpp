/*
 * Draws the canvases and turns pointer, wheel and key input into calls on their controls. Drawing
 * and Shown walk the same tree from back to front, and HitTest searches that order from its end,
 * so that the topmost object wins. TakeInput merges strokes and pointer events by arrival, while
 * presses_ and key_presses_ remember what is held between frames. Handlers may hide or destroy
 * objects, so a press keeps a handle to its owner, which is checked again before it is used.
 */
#include "engine/ui/interface.h"

#include "engine/data/content.h"
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stick.h"
#include "engine/ui/theme.h"

namespace holdout {
namespace {

// In units of the canvas.
constexpr float kDragThreshold = 10;
// How far outside its rectangle a control may be let go and still be clicked.
constexpr float kClickSlack = 8;

/// The enabled components of an object that are a `T`.
template <class T>
std::vector<T*> Enabled(const Object& object) {
    std::vector<T*> found;
    for (Component* component : object.Components()) {
        // The cast also finds components by a base class, such as Widget or Control.
        auto* match = dynamic_cast<T*>(component);
        if (match != nullptr && match->IsEnabled()) found.push_back(match);
    }
    return found;
}

std::vector<PlacedObject> CanvasesInOrder(World& world) {
    std::vector<PlacedObject> canvases;
    for (Canvas& canvas : world.All<Canvas>()) {
        if (canvas.IsEnabled()) canvases.push_back({&canvas.Self(), PoseOnScreen(canvas.Self())});
    }
    // A stable sort keeps canvases of equal SortingOrder in the world's order, so that they do not
    // swap places between frames.
    std::ranges::stable_sort(canvases, {},
                             [](const PlacedObject& root) { return root.object->Require<Canvas>().SortingOrder; });
    return canvases;
}

void Collect(const PlacedObject& placed, std::vector<PlacedObject>& shown) {
    shown.push_back(placed);
    for (const PlacedObject& child : PlaceChildren(*placed.object, placed.pose)) Collect(child, shown);
}

// The pose is taken by value because Restyle changes it. All widgets restyle it before the first
// one draws, and the children are placed from the result, so a whole subtree moves with an
// animation. Collect leaves Restyle out, which is why hit tests see objects at their resting
// place.
void DrawTree(DrawList& list, PlacedObject placed) {
    const std::vector<Widget*> widgets = Enabled<Widget>(*placed.object);
    for (const Widget* widget : widgets) widget->Restyle(placed.pose);
    for (const Widget* widget : widgets) widget->DrawUnder(list, placed.pose);
    for (const Widget* widget : widgets) widget->Draw(list, placed.pose);
    for (const PlacedObject& child : PlaceChildren(*placed.object, placed.pose)) DrawTree(list, child);
    for (const Widget* widget : widgets) widget->DrawOver(list, placed.pose);
}

bool Catches(const PlacedObject& placed, Vec2 pixel) {
    // The clip is tested in screen pixels, the area in the object's own space.
    return placed.pose.clip.Contains(pixel) && placed.pose.Area().Contains(placed.pose.FromScreen(pixel)) &&
           std::ranges::any_of(Enabled<Widget>(*placed.object), &Widget::CatchesPointer);
}

/// The object itself or the nearest ancestor that has a control.
Object* ControlAround(Object* object) {
    while (object != nullptr && Enabled<Control>(*object).empty()) object = object->Parent();
    return object;
}

}  // namespace

Interface::Interface(App& app) : app_(app) {
    // Both callbacks capture `this`, so the object has to stay at its address for as long as the
    // app may run them.
    app.During(Phase::Interface, [this] { TakeInput(); });
    app.During(Phase::Presentation, [this] { app_.Get<Input>().ExpectTyping(IsTypingExpected()); });
}

DrawList Interface::NewDrawList() const { return {app_.Get<Font>(), app_.GetContent().Table<Theme>()}; }

void Interface::Draw(DrawList& list) {
    // Found again on each draw, not just when the mouse moves, since objects can also move beneath
    // a mouse at rest.
    under_mouse_ = mouse_ ? ControlAround(HitTest(*mouse_)) : nullptr;
    for (const PlacedObject& canvas : CanvasesInOrder(app_.GetWorld())) DrawTree(list, canvas);
}

std::vector<PlacedObject> Interface::Shown() const {
    std::vector<PlacedObject> shown;
    for (const PlacedObject& canvas : CanvasesInOrder(app_.GetWorld())) Collect(canvas, shown);
    return shown;
}

Object* Interface::HitTest(Vec2 pixel) const {
    const std::vector<PlacedObject> shown = Shown();
    // The search stops at the first object that catches the pointer, even one without a control.
    // That is how a blocking image shields the buttons behind it.
    const auto top =
        std::find_if(shown.rbegin(), shown.rend(), [&](const PlacedObject& placed) { return Catches(placed, pixel); });
    return top != shown.rend() ? top->object : nullptr;
}

std::optional<Vec2> Interface::TapPoint(const Object& object) const {
    if (!object.IsActive() || object.GetComponentInParent<Canvas>() == nullptr) return std::nullopt;
    const ScreenPose pose = PoseOnScreen(object);
    const Box in_view = pose.OnScreen().Within(pose.clip);
    const Object* hit = in_view.IsEmpty() ? nullptr : HitTest(in_view.Centre());
    // A hit on a part of the object or on something around it counts; anything else lies over its
    // centre. Just the centre of the part in view is tried.
    if (hit == nullptr || !(hit->IsWithin(object) || object.IsWithin(*hit))) return std::nullopt;
    return in_view.Centre();
}

InputField* Interface::FocusedField() const {
    for (InputField& field : app_.GetWorld().All<InputField>()) {
        if (field.HasFocus()) return &field;
    }
    return nullptr;
}

/// A held button may bring up a field when it is let go, and a player types at once after such a tap too. Where a
/// stick steers, or a key is down that may be steering, only a held button that says it does: an input method would
/// swallow the keys. Elsewhere such a button does while it is on show, since a tap on it may be too short for a
/// picture to see it held.
bool Interface::IsTypingExpected() const {
    const bool is_field_shown = std::ranges::any_of(app_.GetWorld().All<InputField>(), [](const InputField& field) {
        return field.IsEnabled() && field.Interactable;
    });
    const auto is_held = [this](auto&& is_meant) {
        return std::ranges::any_of(presses_, [&](const auto& held) {
            const Handle<Object>& owner = held.second.owner;
            return owner && owner->IsActive() && std::ranges::any_of(Enabled<Button>(*owner), is_meant);
        });
    };
    if (is_field_shown || is_held(&Button::BringsField)) return true;
    // Reached when no usable field is there and no held button says that it brings one. Holding a
    // plain button then gives true at rest, but false while a key is down or a stick is enabled.
    const bool may_steer =
        app_.Get<Input>().IsAnyKeyDown() || std::ranges::any_of(app_.GetWorld().All<Stick>(), &Stick::IsEnabled);
    if (may_steer) return false;
    return is_held([](const Button*) { return true; }) ||
           std::ranges::any_of(app_.GetWorld().All<Button>(), [](const Button& button) {
               return button.IsRunning() && button.BringsField && button.Interactable;
           });
}

void Interface::TakeInput() {
    Input& input = app_.Get<Input>();
    // A key or a tap may give a field the keyboard, so everything is taken in the order in which it came.
    std::span<const Keystroke> typed = input.Typed();
    const std::span<const PointerEvent> pointers = input.Pointers();
    Input::Keys game_presses;
    for (size_t taken = 0;; ++taken) {
        // pointersBefore counts the pointer events that came before a stroke. With two events and
        // a stroke that has 1, the order is first event, stroke, second event. The strokes are
        // taken before the loop's end is tested, so those after the last event are not lost.
        for (; !typed.empty() && typed.front().pointersBefore <= taken; typed = typed.subspan(1))
            TakeStroke(typed.front(), game_presses);
        if (taken == pointers.size()) break;
        TakePointer(pointers[taken]);
    }
    // Holds the keys that were pressed while no field had the keyboard, so typing does not reach
    // the game as presses.
    input.KeepPresses(game_presses);
    if (input.Wheel() != Vec2(0)) TakeWheel(input.Wheel(), input.PointerPosition());
    // Sticks steer last, when this frame's drags have been taken in.
    for (Stick& stick : app_.GetWorld().All<Stick>()) {
        if (stick.IsEnabled()) stick.Steer();
    }
}

void Interface::TakePointer(const PointerEvent& event) {
    using Stage = PointerEvent::Phase;
    // Touches leave mouse_ alone, so a finger does not count as hovering.
    if (event.phase == Stage::Move && event.pointer == kMousePointer) mouse_ = event.position;
    if (event.phase == Stage::Down)
        return Tell(presses_[event.pointer] = BeginPress(event.position), &Control::OnPointerDown);
    const auto known = presses_.find(event.pointer);
    // A mouse that moves with no button down ends here.
    if (known == presses_.end()) return;

    Press& press = known->second;
    // Stores the new position and measures the step from the old one: from 10 to 14, the step is
    // 4.
    press.touch.step = event.position - std::exchange(press.touch.position, event.position);
    if (event.phase == Stage::Move) return Drag(press);
    // Taken out of the map before the handlers run, so that for them the press is already over.
    const Press ended = presses_.extract(known).mapped();
    Tell(ended, &Control::OnPointerUp);
    // Tested after OnPointerUp, whose handler may have hidden or destroyed the owner. A press that
    // ends in any way but Up gets no click.
    const bool is_click =
        event.phase == Stage::Up && ended.owner && ended.owner->IsActive() && ended.area.Contains(event.position);
    if (is_click) Tell(ended, &Control::OnPointerClick);
}

Interface::Press Interface::BeginPress(Vec2 pixel) {
    Object* owner = ControlAround(HitTest(pixel));
    InputField* field = FocusedField();
    // A press on the focused field itself leaves it the keyboard. Leaving another one runs its
    // handlers, which may hide the owner found above, hence the test that follows.
    if (field != nullptr && &field->Self() != owner) app_.Dispatch([&] { field->Leave(); }, field);
    if (owner == nullptr || !owner->IsActive()) return {};
    const ScreenPose pose = PoseOnScreen(*owner);
    // The slack is in canvas units and the area in pixels: at a scale of 2, it grows by 16.
    return {owner, {pixel, pixel}, pose.OnScreen().Grown(kClickSlack * pose.scale.x)};
}

/// A touch that began on a button in a list and moves on is meant for the list.
void Interface::Drag(Press& press) {
    if (!press.owner || !press.owner->IsActive()) return;
    if (!std::ranges::any_of(Enabled<Control>(*press.owner), &Control::KeepsDrags)) {
        auto* view = press.owner->GetComponentInParent<ScrollView>();
        // Pixels are turned into canvas units, so the threshold feels the same at any scale: at 2,
        // a move of 24 pixels counts as 12 and passes it.
        const float moved = glm::distance(press.touch.start, press.touch.position) / PoseOnScreen(*press.owner).scale.x;
        if (view != nullptr && moved > kDragThreshold && view->CanScroll()) {
            // The first control is let go without a click, and from here on the view owns the
            // press.
            Tell(press, &Control::OnPointerUp);
            press.owner = view->Self();
            Tell(press, &Control::OnPointerDown);
        }
    }
    Tell(press, &Control::OnPointerDrag);
}

void Interface::TakeWheel(Vec2 notches, Vec2 pixel) {
    const Object* hit = HitTest(pixel);
    if (auto* view = hit != nullptr ? hit->GetComponentInParent<ScrollView>() : nullptr)
        view->OnWheel(notches.y - notches.x);
}

/// The field that has the keyboard, noting which keys were down when it got it.
InputField* Interface::FieldTypedInto() {
    InputField* field = FocusedField();
    if (field == nullptr) {
        typed_into_ = nullptr;
    } else if (!(typed_into_ == field->Self())) {
        typed_into_ = field->Self();
        // Copied just when the keyboard passes to another field, so keys pressed later are not
        // taken for older ones.
        keys_down_before_field_ = keys_down_;
    }
    return field;
}

/// While a field has the keyboard, keys type into it rather than press buttons, except a key that was already down
/// when it got it: that one is still meant for the game.
void Interface::TakeStroke(const Keystroke& stroke, Input::Keys& game_presses) {
    using enum Keystroke::Kind;
    // Must be asked before keys_down_ takes in this stroke, or a key pressed into a new field
    // would seem to have been down already. If E presses a button that opens a field, E is down
    // when its letter arrives, so no "e" is typed.
    InputField* field = FieldTypedInto();
    const auto bit = [](Key key) { return static_cast<size_t>(key); };
    // A stroke of letters names its key in `madeBy` rather than in `key`.
    const bool was_down_before = keys_down_before_field_[bit(stroke.kind == Letters ? stroke.madeBy : stroke.key)];
    switch (stroke.kind) {
        case Press:
            keys_down_.set(bit(stroke.key));
            if (field == nullptr) {
                game_presses.set(bit(stroke.key));
                PressKey(stroke.key);
                return;
            }
            break;
        case Release:
            keys_down_.reset(bit(stroke.key));
            // Once released, the key types into the field at its next press.
            keys_down_before_field_.reset(bit(stroke.key));
            // Done with or without a field, so that a button pressed by this key is let go even if
            // it opened one.
            ReleaseKey(stroke.key);
            return;
        default:
            break;
    }
    if (field != nullptr && !was_down_before) Type(stroke);
}

void Interface::PressKey(Key key) {
    // A key that is pressed again without a release first lets go of its earlier button, so no
    // control is left held.
    ReleaseKey(key);
    const std::vector<PlacedObject> shown = Shown();
    const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const PlacedObject& placed) {
        const auto* button = placed.object->GetComponent<Button>();
        // TapPoint makes a hotkey obey the same rule as a finger: a button behind a window does
        // not answer, and the search goes on to the next one.
        return button != nullptr && button->IsEnabled() && button->Key.key == key && TapPoint(*placed.object);
    });
    if (top == shown.rend()) return;
    // Kept as a copy, so the handlers below may change key_presses_. The area stays empty because
    // a key clicks at once, not on release.
    const Press press = key_presses_[key] = {top->object, {top->pose.centre, top->pose.centre}, {}};
    Tell(press, &Control::OnPointerDown);
    Tell(press, &Control::OnPointerClick);
}

void Interface::ReleaseKey(Key key) {
    if (key_presses_.contains(key)) Tell(key_presses_.extract(key).mapped(), &Control::OnPointerUp);
}

void Interface::Type(const Keystroke& stroke) {
    InputField* field = FocusedField();
    if (field != nullptr)
        app_.Dispatch([&] { stroke.key == Key::Tab ? FocusNextField(*field) : field->Type(stroke); }, field);
}

void Interface::FocusNextField(const InputField& current) {
    std::vector<InputField*> fields;
    for (const PlacedObject& placed : Shown()) {
        auto* field = placed.object->GetComponent<InputField>();
        // Fields that are locked, covered or out of view are passed over.
        if (field != nullptr && field->Interactable && TapPoint(*placed.object)) fields.push_back(field);
    }
    const auto here = std::ranges::find(fields, &current);
    // Goes on in drawing order and wraps around: after the last of three fields comes the first.
    // If the current field is not in the list, the keyboard stays where it is.
    if (here != fields.end()) (here + 1 != fields.end() ? here[1] : fields.front())->Focus();
}

void Interface::Tell(const Press& press, Notice notice) {
    // The owner may have gone since the press began, or in an earlier notice of the same press.
    if (!press.owner || press.owner->IsDestroyed()) return;
    for (Control* control : Enabled<Control>(*press.owner))
        app_.Dispatch([&] { (control->*notice)(press.touch); }, control);
}

}  // namespace holdout
