/*
 * Reports what is in view and which texts are badly placed, from the objects that Interface::Shown
 * lists from back to front. FaultFinder depends on that order. It remembers where earlier texts
 * lie, forgets those that a later blocking image covers, and compares each new text with the ones
 * that remain.
 */
#include "engine/ui/inspection.h"

#include "engine/device/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace holdout {
namespace {

const Text* ShownText(const Object& object) {
    const auto* text = object.GetComponent<Text>();
    return text != nullptr && text->IsEnabled() && !text->Value.empty() ? text : nullptr;
}

std::string LabelOf(const Object& control) {
    // The texts inside a list belong to its contents, so the first of them would be a misleading
    // label.
    if (control.GetComponent<ScrollView>() != nullptr) return {};
    for (const Text* text : control.GetComponentsInChildren<Text>()) {
        if (ShownText(text->Self()) != nullptr) return text->Plain();
    }
    return {};
}

/// The pixels that the letters take, without the room that a line leaves above and below them.
Box InkOf(const Text& text, const ScreenPose& pose) {
    constexpr float kLeading = 0.12F;
    const TextLayout& layout = text.LayOut(pose.size);
    const Box inner = pose.Area().Inset(text.Padding);
    // The width is capped at the room inside the padding, so that a line too long for it is not
    // measured beyond its box.
    const Vec2 extent = glm::min(layout.extent, Vec2(inner.Size().x, layout.extent.y));
    // The free room is split by the alignment: with 200 units of room, an extent of 80 and a share
    // of 0.5, the block starts at 60.
    const Box block = Box::At(inner.min + (inner.Size() - extent) * ShareOf(text.Align), extent);
    return pose.Part(block.Inset({.top = layout.size * kLeading, .bottom = layout.size * kLeading})).OnScreen();
}

class FaultFinder {
public:
    explicit FaultFinder(Vec2 screen) : screen_{Vec2(0), screen} {}

    void Visit(const PlacedObject& placed) {
        const auto* image = placed.object->GetComponent<Image>();
        // Has to come before the object's own text is checked, or a plate would make the finder
        // forget the text that it carries itself.
        if (image != nullptr && image->IsEnabled() && image->Blocks) Cover(placed.pose.OnScreen());
        if (const Text* text = ShownText(*placed.object); text != nullptr && placed.pose.opacity > 0)
            Check(*text, placed.pose);
    }

    std::vector<std::string> faults;

private:
    struct Written {
        std::string name;
        Box ink;
    };

    void Cover(Box panel) {
        // Touching a part of a text is enough to forget the whole of it.
        std::erase_if(written_, [&](const Written& earlier) { return !earlier.ink.Within(panel).IsEmpty(); });
    }

    void Check(const Text& text, const ScreenPose& pose) {
        const std::string name = text.Self().Path() + " \"" + text.Plain() + '"';
        const Box ink = InkOf(text, pose);
        // An input field slides its text to follow the caret, so being cut off is normal there.
        const bool may_slide = text.GetComponent<InputField>() != nullptr;
        if (!may_slide && text.LayOut(pose.size).isCutOff) faults.push_back(name + " is cut off");
        const bool may_leave = text.Self().GetComponentInParent<ScrollView>() != nullptr;
        // Allows the ink to stick out by one pixel.
        const bool is_whole = screen_.Grown(1).Contains(ink.min) && screen_.Grown(1).Contains(ink.max);
        if (!may_leave && !is_whole) faults.push_back(name + " runs off the screen");
        for (const Written& earlier : written_) {
            // The earlier ink was clipped when it was stored, and this clips the new one, so an
            // overlap counts just where both can be seen.
            if (!earlier.ink.Within(ink).Within(pose.clip).IsEmpty())
                faults.push_back(name + " lies on " + earlier.name);
        }
        // Added after the loop, so that a text is not compared with itself.
        written_.push_back({name, ink.Within(pose.clip)});
    }

    Box screen_;
    std::vector<Written> written_;
};

}  // namespace

std::vector<SeenObject> ListVisible(App& app) {
    std::vector<SeenObject> seen;
    for (const auto& [object, pose] : app.Get<Interface>().Shown()) {
        const Box box = pose.OnScreen().Within(pose.clip);
        const auto* control = object->GetComponent<Control>();
        // A control is listed even without any text; another object needs a text that is shown.
        if (box.IsEmpty() || pose.opacity <= 0 || (control == nullptr && ShownText(*object) == nullptr)) continue;
        // A text without a control has nothing to lock, so it counts as enabled.
        seen.push_back({object, LabelOf(*object), control != nullptr, control == nullptr || control->IsUsable(), box});
    }
    return seen;
}

std::vector<std::string> FindTextFaults(App& app) {
    FaultFinder finder(app.Get<Input>().ScreenSize());
    for (const PlacedObject& placed : app.Get<Interface>().Shown()) finder.Visit(placed);
    return finder.faults;
}

}  // namespace holdout
