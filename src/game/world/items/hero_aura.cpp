/*
 * Tracks which auras reach a hero, in lists that the hero itself holds. Entering adds the object,
 * leaving or destruction removes it, and `ListOf` lets each subclass choose its list.
 */
#include "game/world/items/hero_aura.h"

#include "engine/physics/collider.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {

void HeroAura::OnTriggerEnter(Collider& other) {
    auto* hero = other.GetComponent<HeroScr>();
    if (hero == nullptr) return;
    // Removes an earlier entry first, so entering twice still lists the aura once.
    Release(*hero);
    ListOf(*hero).emplace_back(Self());
}

void HeroAura::OnTriggerExit(Collider& other) {
    if (auto* hero = other.GetComponent<HeroScr>()) Release(*hero);
}

void HeroAura::OnDestroy() {
    // The aura does not record who is inside, so it clears itself from every hero's list.
    for (HeroScr& hero : All<HeroScr>()) Release(hero);
}

void HeroAura::Release(HeroScr& hero) const {
    std::erase_if(ListOf(hero), [this](const Handle<Object>& listed) { return listed == Self(); });
}

std::vector<Handle<Object>>& TotemScript::ListOf(HeroScr& hero) const { return hero.totemsInRangeList; }

std::vector<Handle<Object>>& CrystalTowerScript::ListOf(HeroScr& hero) const { return hero.crystalTowerInRangeList; }

}  // namespace holdout
