/*
 * Sells one step of an entry in a Progress list for gems. Offer and Make both judge by IsPossible,
 * so the button and the purchase follow the same rule.
 */
#include "game/ui/menus/gem_purchase.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/controller.h"
#include "game/state/effects.h"
#include "game/state/sounds.h"

namespace holdout {

bool GemPurchase::IsPossible(const Progress& progress) const {
    // With level 0 and price 50, an entry at 0 and 60 gems pass; afterwards the entry is 1 and a
    // repeated call fails.
    return (progress.*list).at(index) == level && progress.Almazes >= price;
}

void GemPurchase::Make(const Component& shop, const Handle<Object>& gem_counter) const {
    auto& progress = shop.Get<Progress>();
    if (!IsPossible(progress)) return;
    progress.Almazes -= price;
    ++(progress.*list).at(index);
    // Runs before Store, or its change to the loadout would miss this save.
    if (equip) equip();
    // Without a loadout, the list is simply named twice.
    progress.Store(&Progress::Almazes, list, loadout != nullptr ? loadout : list);
    shop.Get<Controller>().TriggerCloudSave();
    shop.Get<Effects>().ShowOnCanvas(Effect::Gems, *gem_counter);
    if (!isSilent) shop.Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Allowed);
}

void GemPurchase::Offer(Object& buy_button, const Progress& progress) const {
    // An entry still below `level` shows the button, but disabled.
    buy_button.SetActive(!IsOwned(progress));
    buy_button.Require<Button>().Interactable = IsPossible(progress);
    buy_button.Child(0).Require<Text>().Value = fmt::format("{}<sprite=5>", price);
}

std::string GemPurchase::ColouredPrice(const Progress& progress) const {
    return fmt::format("<color={}>{}</color><sprite=5>", progress.Almazes < price ? "red" : "green", price);
}

}  // namespace holdout
