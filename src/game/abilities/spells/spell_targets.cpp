/*
 * Helpers that spells share: some show an effect over heroes or other targets, the others find the
 * zombies in reach and hurt them.
 */
#include "game/abilities/spells/spell_targets.h"

#include "game/abilities/spells/spell_object_scr.h"
#include "game/state/effects.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ShowOver(const Component& target, Effect effect) {
    constexpr float kHeight = 10;
    target.Get<Effects>().ShowAbove(effect, target.Self(), kHeight);
}

void ShowOverOtherHeroes(const SpellObjectScr& spell, Effect effect) {
    for (const HeroScr& hero : spell.All<HeroScr>()) {
        // Compares addresses. If the caster is gone, Caster gives null and every hero gets the
        // effect.
        if (&hero != spell.Caster()) ShowOver(hero, effect);
    }
}

void HurtAround(const Component& source, float radius_squared, float damage) {
    for (ZombiesScr& zombie : HittableZombies(source, radius_squared)) zombie.TakeHit(damage);
}

Targets<ZombiesScr> BlastAround(const Component& source, float radius_squared, float damage) {
    constexpr int kShakeFrames = 20;
    const Area blast = Area::UpTo(source.Position(), radius_squared);
    // Gathered before any damage is dealt, so the caller also gets the zombies that this blast
    // kills.
    Targets<ZombiesScr> reached = HittableZombies(source, radius_squared);
    for (ZombiesScr& zombie : reached) zombie.TakeHit(damage * blast.FallOff(zombie.Position()));
    // The camera shakes even if the blast reached nobody.
    ShakeCamera(source, kShakeFrames, 1);
    return reached;
}

}  // namespace holdout
