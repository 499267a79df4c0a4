#include "tools/playtest/autoplay.h"

#include "game/state/match.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tools/playtest/driver.h"

namespace holdout {

Autoplay::Autoplay(Driver& driver) : driver_(driver), fighter_(driver), shopper_(driver) {
    driver_.SetPilot([this] { Act(); });
}

Autoplay::~Autoplay() {
    driver_.SetPilot(nullptr);
    fighter_.LetGo();
}

void Autoplay::Act() {
    constexpr int kFramesBetweenTaps = 12;
    constexpr float kFramesToGetReady = 120;
    const HeroScr* hero = LocalHero(driver_.GetApp());
    if (hero == nullptr || hero->IsDie || driver_.Get<Match>().HasEnded()) return fighter_.LetGo();
    const auto& waves = driver_.Get<ZombRespSyst>().ZRS;
    const bool has_time = waves && waves->TimeToWave > kFramesToGetReady;
    has_time ? Rest(*hero) : fighter_.Fight(*hero);
    if (driver_.GetApp().Frame() % kFramesBetweenTaps != 0) return;
    if (!shopper_.Tap(*hero, has_time)) fighter_.TendWeapons(*hero);
}

void Autoplay::Rest(const HeroScr& hero) {
    if (const std::optional<Vec3> site = shopper_.BuildingSite(kCamp)) return fighter_.WalkTo(hero, *site);
    if (!hero.All<GhostItemScr>().IsEmpty()) return fighter_.LetGo();
    const ItemScr* station =
        Nearest<ItemScr>(hero.GetWorld(), Area::Anywhere(hero.Position()), &ItemScr::IsHealingStation);
    fighter_.WalkTo(hero, station != nullptr && hero.Hp < hero.MaxHp ? station->Position() : kCamp);
}

}  // namespace holdout
