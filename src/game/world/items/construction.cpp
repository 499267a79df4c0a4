/*
 * Puts up items from the catalogue and brings them down. `BuildItem` ends in `MarkNewItem`, which
 * also serves alone for an item that already exists.
 */
#include "game/world/items/construction.h"

#include "game/state/catalogue.h"
#include "game/state/controller.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/items/item_scr.h"

namespace holdout {

Object& BuildItem(App& app, Item item, Vec3 position, Quat rotation, Overlap overlap) {
    Object& built = app.GetWorld().Instantiate(app.Get<Catalogue>().ItemsToPlace[item], position, rotation);
    MarkNewItem(app, built, overlap);
    return built;
}

void MarkNewItem(App& app, const Object& item, Overlap overlap) {
    constexpr float kPuffHeight = 2;
    app.Get<Effects>().ShowAbove(Effect::Puff, item, kPuffHeight);
    app.Get<Sounds>().PlaySound2(Sound::ItemPlaced, overlap);
}

void TearDown(ItemScr& item, int remover) {
    // Destroys nothing here: the item is left with no health, and its fall is up to the item.
    item.Hp = 0;
    item.Get<Sounds>().PlaySound2(Sound::BuildingRemoved, Overlap::Allowed);
    // The sound and status messages are for the other players, so a lone game ends here.
    if (!item.Get<Match>().IsMultiplayer) return;
    item.Get<Outbox>().SendSoundDestroyItem();
    item.Get<Controller>().SendStatusRemoveBuild(item.Self(), remover);
}

}  // namespace holdout
