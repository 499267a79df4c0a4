/*
 * Runs a boss's rocket attack as a routine that starts with the component and lasts while the boss
 * has health. Each round checks that this device may fire, waits for the boss's clips to end,
 * picks its targets once and sends them rockets one after another.
 */
#include "game/world/zombies/zombie_boss_script.h"

#include "game/state/match.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_spells.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

Routine ZombieBossScript::Bombard() {
    constexpr float kFirstVolleySeconds = 3;
    constexpr float kSecondsBetweenVolleys = 30;
    co_await Seconds(kFirstVolleySeconds);
    while (Require<ZombiesScr>().Hp > 0) {
        if (MayFire()) co_await Volley();
        // The pause starts after the volley has ended, so volleys start somewhat more than 30
        // seconds apart.
        co_await Seconds(kSecondsBetweenVolleys);
    }
}

Routine ZombieBossScript::Volley() {
    constexpr int kMostTargets = 5;
    constexpr float kSecondsBetweenRockets = 0.25F;
    auto& boss = Require<ZombiesScr>();
    while (boss.Body().Plays(boss.AttackAnim) || boss.Body().Plays(boss.HitAnim)) co_await NextFrame();

    const auto is_exposed = [](const HeroScr& hero) { return !hero.IsDie && !hero.IsVanished(); };
    // Handles are kept because a hero may be gone by its turn. The position is read at launch, so
    // each rocket goes to where its hero stands by then.
    std::vector<Handle<HeroScr>> targets;
    for (HeroScr& hero : NearestFew<HeroScr>(GetWorld(), Area::Anywhere(Position()), kMostTargets, is_exposed)) {
        targets.emplace_back(hero);
    }
    for (const Handle<HeroScr>& hero : targets) {
        if (hero) Get<ZombieSpells>().SendZombSpell({ZombieSpell::Rocket, hero->Position(), boss.IsMine(), &boss});
        co_await Seconds(kSecondsBetweenRockets);
        // The match may end or pause, or the boss may die, during the wait, which cuts the volley
        // short.
        if (!MayFire()) break;
    }
}

bool ZombieBossScript::MayFire() const {
    const Match& match = Get<Match>();
    return Require<ZombiesScr>().Hp > 0 && match.HasAuthority() && !match.HasEnded() && !match.IsPause;
}

}  // namespace holdout
