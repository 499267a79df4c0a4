/*
 * Turns the attacking spells into harm for zombies. Every function takes the spell object, reads
 * its numbers by level through `AtLevel`, and looks for victims around the spell or its caster.
 * Direct writes to a zombie's health and timers stand behind `IsSimulatedHere` or
 * `ObeysAbilities`, while `TakeHit` and the visual effects do not. Blizzard alone works through a
 * timer and sets its own end; the others do their work in one call.
 */
#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/effects.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout::SpellEffects {

void Shockwave(SpellObjectScr& spell) {
    constexpr int kStunFrames = 240;
    constexpr int kShakeFrames = 30;
    const auto reach = spell.AtLevel<float>({200, 200, 200, 300, 300});
    // The first two levels stun without hurting: with 0 here, no hit is sent at all.
    const auto damage = spell.AtLevel<float>({0, 0, 15, 15, 15});
    spell.Self().SetLocalScale(spell.Self().LocalScale() * spell.AtLevel<float>({1, 1, 1, 1.5F, 1.5F}));
    spell.ShowReach(reach);
    if (spell.OwnCaster() != nullptr) ShakeCamera(spell, kShakeFrames, 1);

    const Area wave = Area::Below(spell.Position(), reach);
    for (ZombiesScr& zombie : Within<ZombiesScr>(spell.GetWorld(), wave, &ZombiesScr::IsHittable)) {
        // A big zombie is stunned only by a top-level spell. The hit below does not depend on this
        // test, so it still takes the damage.
        if (zombie.IsSimulatedHere() && (!zombie.IsBig || spell.IsTopLevel())) zombie.TimeOglushen = kStunFrames;
        if (damage > 0) zombie.TakeHit(damage);
    }
}

void Blizzard(SpellObjectScr& spell) {
    constexpr float kReachSquared = 400;
    constexpr float kFirstTick = 0.1F;
    constexpr float kSeconds = 15;
    // Ticks fall at 0.1, 1.1 and so on up to 14.1 seconds, 15 of them before the spell ends. The
    // damage is looked up anew at each tick.
    spell.Every(kFirstTick, 1, [&spell] { HurtAround(spell, kReachSquared, spell.AtLevel<float>({6, 6, 6, 12, 24})); });
    spell.DestroyAfter(kSeconds);
}

void PoisonCloud(SpellObjectScr& spell) {
    constexpr float kReachSquared = 800;
    constexpr float kDamage = 30;
    const Area cloud = Area::Below(spell.Position(), kReachSquared);
    for (ZombiesScr& zombie : Within<ZombiesScr>(spell.GetWorld(), cloud, &ZombiesScr::IsSimulatedHere)) {
        // Assigned, not added: a second cloud restarts the poison instead of stacking it, though
        // the 30 health is taken again.
        zombie.TimePoison = spell.AtLevel({700, 700, 700, 700, 1200});
        zombie.Hp -= kDamage;
    }
}

void BloodStrike(SpellObjectScr& spell) {
    constexpr float kReachSquared = 2400;
    constexpr float kDamage = 1000;
    HeroScr* hero = spell.Caster();
    if (hero == nullptr) return;
    if (ZombiesScr* victim = NearestZombieInSight(spell.GetWorld(), Area::Below(hero->Position(), kReachSquared))) {
        ShowOver(*victim, Effect::BloodStrike);
        if (victim->ObeysAbilities()) victim->Hp -= kDamage;
    }
    // The price is due even when no victim was in sight. It is a share of `MaxHp`, not of what is
    // left: with 100 at most, the first level costs 70 and the fifth 30.
    if (!hero->IsClient) hero->Hp -= hero->MaxHp * spell.AtLevel<float>({0.7F, 0.7F, 0.7F, 0.5F, 0.3F});
}

void ChainLightning(SpellObjectScr& spell) {
    constexpr float kReachSquared = 3000;
    constexpr int kVictims = 3;
    constexpr float kBoltHeight = 7;
    const HeroScr* hero = spell.Caster();
    if (hero == nullptr) return;
    const Area reach = Area::Below(hero->Position(), kReachSquared);
    // Reach is measured from the hero, not from the spell object. Up to three victims each take
    // the full amount, with no loss from one to the next.
    for (ZombiesScr& victim : NearestFew<ZombiesScr>(spell.GetWorld(), reach, kVictims, &ZombiesScr::IsInSight)) {
        spell.Get<Effects>().ShowAbove(Effect::LightningTarget, victim.Self(), kBoltHeight);
        if (victim.ObeysAbilities()) victim.Hp -= spell.AtLevel<float>({20, 20, 20, 40, 60});
    }
    ShowOver(*hero, Effect::LightningCaster);
}

}  // namespace holdout::SpellEffects
