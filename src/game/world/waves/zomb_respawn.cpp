/*
 * Holds what spawners share: reviving heroes, the zombie counter's text, and a frame counter that
 * kills a zombie when a small group lasts too long.
 */
#include "game/world/waves/zomb_respawn.h"

#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ReviveLocalHeroes(World& world) {
    for (HeroScr& hero : world.All<HeroScr>()) {
        if (hero.IsDie && !hero.IsClient) hero.Hp = hero.MaxHp / 2;
    }
}

std::string ZombieCountText(int count) { return std::to_string(count) + " <sprite=11>"; }

bool StalemateBreaker::Tick(World& world) {
    constexpr int kCrowd = 20;
    int alive = 0;
    bool has_big = false;
    for (const ZombiesScr& zombie : world.All<ZombiesScr>()) {
        ++alive;
        has_big = has_big || zombie.IsBig;
    }
    if (alive > kCrowd) {
        frames_ = 0;
    } else {
        frames_ = has_big ? count_while_big_ : frames_ + 1;
    }
    // The count must exceed the patience: with 100, the kill comes on the 101st quiet frame. It
    // restarts even if there is nobody to kill.
    if (frames_ <= patience_) return false;
    frames_ = 0;
    ZombiesScr* oldest = world.All<ZombiesScr>().First();
    if (oldest == nullptr || oldest->IsHero) return false;
    oldest->Hp = 0;
    return true;
}

}  // namespace holdout
