/*
 * Runs the scripted player from the driver's pilot callback, which it holds from construction to
 * destruction. Act picks between rest and fight for the sticks, then now and then spends a turn on
 * the buttons. In peace the hero carries a ghost, runs errands or goes back to the camp; buttons
 * are handled in a fixed order, where the first action that succeeds ends the turn.
 */
#include "tools/playtest/autoplay.h"

#include "game/state/match.h"
#include "game/world/area.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tools/playtest/camp.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

bool NeedsWork(const ItemScr& item) {
    const auto* plot = item.GetComponent<FarmScr>();
    return plot != nullptr && (plot->IsReady || plot->WantsWater());
}

/// The building that it has business at: the first-aid post while it is hurt, a plot that waits, or else a well.
const ItemScr* Errand(const HeroScr& hero) {
    const auto nearest = [&](auto is_wanted) {
        return Nearest<ItemScr>(hero.GetWorld(), Area::Anywhere(hero.Position()), is_wanted);
    };
    // Each step is tried only if the one before found nothing, so healing goes before plots and
    // plots before wells. With no well ready, the hero goes to the nearest one regardless.
    const ItemScr* errand = hero.Hp < hero.MaxHp ? nearest(&ItemScr::IsHealingStation) : nullptr;
    if (errand == nullptr) errand = nearest(NeedsWork);
    if (errand == nullptr)
        errand = nearest([](const ItemScr& item) { return item.IsKolodec && item.KolodecCurTime <= 0; });
    return errand != nullptr ? errand : nearest(&ItemScr::IsKolodec);
}

}  // namespace

Autoplay::Autoplay(Driver& driver) : driver_(driver) {
    driver_.SetPilot([this] { Act(); });
}

Autoplay::~Autoplay() {
    // The callback captures this object, so it must be gone before the members are destroyed.
    driver_.SetPilot(nullptr);
    walker_.LetGo();
}

void Autoplay::Act() {
    constexpr int kFramesBetweenTaps = 12;
    const HeroScr* hero = LocalHero(driver_.GetApp());
    if (hero == nullptr || hero->IsDie || driver_.Get<Match>().HasEnded()) return walker_.LetGo();
    const bool is_peace = IsPeace();
    is_peace ? Rest(*hero) : fighter_.Fight(*hero);
    // Button turns come on frames divisible by 12, whereas the sticks are worked on each call.
    if (driver_.GetApp().Frame() % kFramesBetweenTaps == 0) Tap(*hero, is_peace);
}

bool Autoplay::IsPeace() const {
    constexpr float kFramesToGetReady = 30;
    const auto& waves = driver_.Get<ZombRespSyst>().ZRS;
    // Where waves exist their timer alone decides, and peace ends once it is down to 30. Without
    // them, a single zombie ends it.
    return waves ? waves->TimeToWave > kFramesToGetReady : driver_.Count<ZombiesScr>() == 0;
}

void Autoplay::Rest(const HeroScr& hero) {
    constexpr float kAtHand = 8;
    constexpr float kAtHome = 3;
    if (GhostItemScr* ghost = hero.All<GhostItemScr>().First()) return builder_.Carry(hero, *ghost);
    const ItemScr* errand = Errand(hero);
    errand != nullptr ? walker_.WalkTo(hero, errand->Position(), kAtHand) : walker_.WalkTo(hero, kCamp, kAtHome);
}

void Autoplay::Tap(const HeroScr& hero, bool is_peace) {
    // A ghost in hand takes the whole turn, so no shopping, spells or weapon changes happen until
    // it is gone.
    if (const GhostItemScr* ghost = hero.All<GhostItemScr>().First()) return builder_.Tap(*ghost, is_peace);
    if (shopper_.Tap(hero, is_peace) || fighter_.CastSpell(hero)) return;
    if (!is_peace || !driver_.TryClick("TakeBt")) fighter_.TendWeapons(hero);
}

}  // namespace holdout
