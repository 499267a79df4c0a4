/*
 * Writes the player's farm to the preferences as one JSON text and builds it up again from there.
 * Loading puts back money, sheep, items and zombies, and leaves the save in `Match::CurFarmSave`,
 * from which `Equip` later serves the hero. Saving gathers the same things from the live level, by
 * tag and through the `KeptIn` components. Nearly every public step first asks `IsOnOwnFarm`,
 * which keeps guests and event rooms away from the stored farm.
 */
#include "game/core/farm_saves.h"

#include "engine/device/preferences.h"
#include "game/net/event_settings.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/state/index/weapon.h"
#include "game/state/kept_in.h"
#include "game/state/match.h"
#include "game/world/farm/sheep_pen.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr std::string_view kKey = "FarmSave";
constexpr std::string_view kNoFarm = "-";
/// Far more than anyone buys; a damaged save must not hang the game.
constexpr int kMostSheep = 1000;

template <class Expected>
bool Is(const Object* original) {
    return original != nullptr && original->GetComponent<Expected>() != nullptr;
}

}  // namespace

void FarmSaves::LoadFarmSave() {
    // Reset before any early return, so that each load starts the saving delay again. Without it,
    // a level still being set up could be written over the good save.
    seconds_on_farm_ = 0;
    if (!IsOnOwnFarm()) return;
    const std::optional<FarmSave> stored = FarmSave::FromJson(Get<Preferences>().GetString(kKey, kNoFarm));
    if (!stored || !stored->IsSaved) return;

    auto& match = Get<Match>();
    // `Equip` reads this copy, so it has to be in place before a hero is equipped.
    match.CurFarmSave = *stored;
    match.Money = stored->Money;
    for (auto& keeper : All<KeptIn<FarmSave>>()) keeper.RestoreFrom(*stored);
    RestoreSheep(*stored);
    RestoreItems(*stored);
    RestoreZombies(*stored);
}

void FarmSaves::Equip(HeroScr& hero) const {
    if (!IsOnOwnFarm()) return;
    const FarmSave& save = Get<Match>().CurFarmSave;
    // The stored index may lie outside the weapons there are; in that case the hero keeps the one
    // it has.
    if (save.WeaponSelected >= 0 && save.WeaponSelected < kWeaponCount) hero.WeaponIndex = save.WeaponSelected;
    if (save.HeroHp > 0) {
        hero.SetHp = save.HeroHp;
    } else {
        // It would die on arrival and take the farm with it. Its head settles `MaxHp` when it starts.
        hero.After(0, [&hero] { hero.Hp = hero.MaxHp / 2; });
    }
}

void FarmSaves::CountSecond() {
    // The order of the operands matters: seconds are counted only on the player's own farm. The
    // first call makes the counter 1 and saves nothing, the second makes it 2 and saves.
    if (IsOnOwnFarm() && ++seconds_on_farm_ > 1) SaveFarmSave();
}

void FarmSaves::SaveFarmSave() const {
    auto& match = Get<Match>();
    // After a defeat the timer keeps calling, and saving then would bring back a farm that
    // `ClearFarmSave` has wiped.
    if (!IsOnOwnFarm() || match.IsDefeat) return;
    FarmSave save;
    save.IsSaved = true;
    save.Money = match.Money;
    save.CountSheeps = WithTag(Tag::Sheeps).Count();
    for (const auto& keeper : All<KeptIn<FarmSave>>()) keeper.SaveTo(save);
    SaveHero(save);
    SaveItems(save);
    SaveZombies(save);
    // The text must be made before the next line moves `save` away.
    Store(save.ToJson());
    match.CurFarmSave = std::move(save);
}

void FarmSaves::ClearFarmSave() const {
    if (!IsOnOwnFarm()) return;
    // Both copies go: the one in memory that `Equip` uses, and the stored one that the next load
    // would read.
    Get<Match>().CurFarmSave = {};
    Store(kNoFarm);
}

bool FarmSaves::IsOnOwnFarm() const {
    const auto& match = Get<Match>();
    return SceneName::IsFarm(match.Scene()) && !match.IsFarmGuest && !Get<EventSettings>().IsEvent;
}

void FarmSaves::Store(std::string_view text) const {
    auto& preferences = Get<Preferences>();
    preferences.SetString(kKey, text);
    preferences.Save();
}

void FarmSaves::SaveHero(FarmSave& save) const {
    const HeroScr* hero = LocalHero(GetApp());
    if (hero == nullptr) return;
    save.HeroHp = hero->Hp;
    save.WeaponSelected = hero->WeaponIndex;
    for (const Handle<WeaponScr>& weapon : hero->_WeaponScr) save.IsWeaponBuyed.push_back(weapon->IsBuyed);
}

void FarmSaves::SaveItems(FarmSave& save) const {
    for (const Object& object : WithTag(Tag::Items)) {
        const std::optional<Item> kind = Get<Catalogue>().ItemKindOf(object);
        const auto* item = object.GetComponent<ItemScr>();
        // Restoring starts from the catalogue kind, so an object without one could not be rebuilt
        // and is left out.
        if (!kind || item == nullptr) continue;
        const auto* plot = object.GetComponent<KeptIn<FarmSave::SavedItem>>();
        // An item is kept at its `StartPosition`, not where it is now; zombies, by contrast, are
        // kept at their present position.
        save.Items.push_back({*kind, item->Hp, item->StartPosition, object.Rotation(), plot != nullptr});
        // The plot adds its state to the entry just appended, so this has to follow the push
        // directly.
        if (plot != nullptr) plot->SaveTo(save.Items.back());
    }
}

void FarmSaves::SaveZombies(FarmSave& save) const {
    for (const Object& object : WithTag(Tag::Zombies)) {
        const std::optional<Dop> kind = Get<Catalogue>().ZombieKindOf(object);
        const auto* zombie = object.GetComponent<ZombiesScr>();
        if (kind && zombie != nullptr)
            save.Zombies.push_back({*kind, zombie->Hp, object.Position(), object.Rotation()});
    }
}

void FarmSaves::RestoreSheep(const FarmSave& save) const {
    // A stored 5000 releases 1000 sheep, and zero or a negative count releases none.
    for (int left = std::min(save.CountSheeps, kMostSheep); left > 0; --left) ReleaseSheep(GetApp());
}

void FarmSaves::RestoreItems(const FarmSave& save) const {
    for (const FarmSave::SavedItem& saved : save.Items) {
        const Object* original = Get<Catalogue>().ItemsToPlace[saved.kind];
        if (!Is<ItemScr>(original)) continue;
        Object& object = GetWorld().Instantiate(original, saved.position, saved.rotation);
        object.Require<ItemScr>().SetHp = saved.hp;
        // Plot data is handed over only if the rebuilt object can hold it, whatever the save says.
        if (auto* plot = object.GetComponent<KeptIn<FarmSave::SavedItem>>()) plot->RestoreFrom(saved);
    }
}

void FarmSaves::RestoreZombies(const FarmSave& save) const {
    for (const FarmSave::SavedZombie& saved : save.Zombies) {
        const Object* original = Get<Catalogue>().DopObjects[saved.kind];
        if (!Is<ZombiesScr>(original)) continue;
        GetWorld().Instantiate(original, saved.position, saved.rotation).Require<ZombiesScr>().SetHp = saved.hp;
    }
}

}  // namespace holdout
