// The driver's eyes: what it learns from the interface.

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

std::string TextOf(const Object& object, bool is_button) {
    const Text* text = is_button ? object.GetComponentInChildren<Text>() : object.GetComponent<Text>();
    return text != nullptr && text->IsEnabled() ? text->Plain() : "";
}

}  // namespace

std::vector<ScreenItem> Driver::Screen() const {
    const Box screen{Vec2(0), Vec2(game_->GetInput().ScreenSize())};
    std::vector<ScreenItem> items;
    for (const PlacedObject& placed : Get<Interface>().Shown()) {
        const Box box = placed.pose.OnScreen();
        const Control* control = placed.object->GetComponent<Control>();
        const bool is_button = placed.object->GetComponent<Button>() != nullptr;
        std::string text = TextOf(*placed.object, is_button);
        // Grown, because a text may stand on a point and spread from there.
        if (box.Grown(0.5f).Within(placed.pose.clip).Within(screen).IsEmpty()) continue;
        if (control == nullptr && text.empty()) continue;
        const bool is_enabled = control == nullptr || (control->IsEnabled() && control->IsUsable());
        items.push_back({placed.object, std::move(text), is_button, is_enabled, box.min, box.Size()});
    }
    return items;
}

bool Driver::Sees(std::string_view text) const {
    return std::ranges::any_of(Screen(), [text](const ScreenItem& item) { return item.text.find(text) != std::string::npos; });
}

bool Driver::CanTap(const Target& target) const {
    return Has(target) && Get<Interface>().TapPoint(Find(target)).has_value();
}

Vec2 Driver::TapPoint(const Target& target) const {
    const Object& object = Find(target);
    const Interface& interface = Get<Interface>();
    if (const std::optional<Vec2> point = interface.TapPoint(object)) return *point;
    const Object* cover = object.IsActive() ? interface.HitTest(PoseOnScreen(object).centre) : nullptr;
    if (cover != nullptr) Fail(fmt::format("{} is hidden or covered; a tap there lands on {}", object.Path(), cover->Path()));
    Fail(fmt::format("{} is hidden", object.Path()));
}

}  // namespace holdout
