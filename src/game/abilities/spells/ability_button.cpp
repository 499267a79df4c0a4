/*
 * Translates the state of an ability into its button's widgets. The view keeps no state besides
 * the reference, so callers pass everything on each refresh.
 */
#include "game/abilities/spells/ability_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace holdout {
namespace {

// These follow the order of the button's children, and must change with it.
constexpr int kIcon = 0;
constexpr int kOverlay = 1;
constexpr int kCurseMark = 2;

}  // namespace

void AbilityButton::Show(const Sprite& icon) const {
    button_.SetActive(true);
    if (icon) button_.Child(kIcon).Require<Image>().Sprite = icon;
    button_.Child(kOverlay).SetActive(false);
}

void AbilityButton::ShowReloading(bool is_reloading) const {
    // Allow writes the same flag, so whichever is called last wins.
    button_.Require<Button>().Interactable = !is_reloading;
    button_.Child(kOverlay).SetActive(is_reloading);
}

void AbilityButton::ShowTimeLeft(int seconds, float share) const {
    Object& overlay = button_.Child(kOverlay);
    overlay.Require<Text>().Value = std::to_string(seconds);
    // A ready pet passes a negative share, which becomes an empty overlay.
    overlay.Require<Image>().Fill = Clamp01(share);
}

void AbilityButton::ShowCurse(bool is_cursed) const { button_.Child(kCurseMark).SetActive(is_cursed); }

void AbilityButton::Allow(bool is_allowed, bool is_ready) const {
    auto& button = button_.Require<Button>();
    button.Interactable = is_allowed && is_ready;
    // A button that is allowed but still reloading cannot be pressed, yet is not greyed out.
    button.GreysOut = !is_allowed;
}

}  // namespace holdout
