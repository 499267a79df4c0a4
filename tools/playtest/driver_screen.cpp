// The driver's eyes: what it learns from the interface.

#include <algorithm>

#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "tools/playtest/driver.h"

namespace holdout {

bool Driver::Sees(std::string_view text) const {
    return std::ranges::any_of(Screen(),
                               [text](const SeenObject& item) { return item.text.find(text) != std::string::npos; });
}

bool Driver::CanTap(const Target& target) const {
    return Has(target) && Get<Interface>().TapPoint(Find(target)).has_value();
}

void Driver::ScrollTo(const Target& target) {
    const Object& object = Find(target);
    auto* list = object.GetComponentInParent<ScrollView>();
    if (list == nullptr) Fail(fmt::format("{} is not in a list that scrolls", object.Path()));
    list->Reveal(object);
}

Vec2 Driver::TapPoint(const Target& target) const {
    const Object& object = Find(target);
    const Interface& interface = Get<Interface>();
    if (const std::optional<Vec2> point = interface.TapPoint(object)) return *point;
    const Object* cover = object.IsActive() ? interface.HitTest(PoseOnScreen(object).centre) : nullptr;
    if (cover != nullptr)
        Fail(fmt::format("{} is hidden or covered; a tap there lands on {}", object.Path(), cover->Path()));
    Fail(fmt::format("{} is hidden", object.Path()));
}

}  // namespace holdout
