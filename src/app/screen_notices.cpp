/*
 * Shows a notice as an object made from the "Notice" template, which outlives scene loads and
 * removes itself after five seconds unless a newer one replaces it first.
 */
#include "app/screen_notices.h"

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/ui/text.h"

namespace holdout {

void ScreenNotices::Show(const std::string& text) {
    constexpr float kSecondsShown = 5;
    World& world = app_.GetWorld();
    if (shown_) world.Destroy(*shown_);
    shown_ = world.Instantiate(app_.GetContent().FindTemplate("Notice"));
    app_.Get<Scenes>().KeepAcrossLoads(*shown_);
    Text& label = *shown_->GetComponentInChildren<Text>();
    label.Value = text;
    label.After(kSecondsShown, [&label] { label.Destroy(label.Self().Root()); });
}

}  // namespace holdout
