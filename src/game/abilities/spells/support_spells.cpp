/*
 * Carries out the spells that help heroes: ammunition, health, revival, shorter waits and a ward
 * against projectiles. Most are a single pass over the heroes that a spell may serve, either the
 * whole level or those within `kHelpReach`. Health is changed only where a hero is not `IsClient`
 * or is the spell's own caster, while effects are shown regardless of that. The ward is the one
 * with a life of its own: `RaiseWard` sets its time once, and `HoldWard` then uses that time up
 * frame by frame.
 */
#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout::SpellEffects {
namespace {

template <class Filter>
Targets<HeroScr> HeroesInReach(const SpellObjectScr& spell, Filter passes) {
    return Within<HeroScr>(spell.GetWorld(), Area::Below(spell.Position(), kHelpReach), passes);
}

void Refill(const SpellObjectScr& spell, const HeroScr& hero) {
    WeaponScr* weapon = hero.CurrentWeapon();
    if (weapon == nullptr) return;
    // The last entry is 0 because a top-level spell fills the weapon to `MaxAmmo` instead. At the
    // fourth level a weapon with 10 rounds and an `AmmoAdd` of 30 goes to 10 + 4 * 30 = 130.
    const int packs = spell.AtLevel({3, 3, 3, 4, 0});
    weapon->Ammo = spell.IsTopLevel() ? weapon->MaxAmmo : weapon->Ammo + packs * weapon->AmmoAdd;
}

void StopProjectile(const SpellObjectScr& ward, ZombBulScr& projectile) {
    constexpr float kRecoilDamage = 3;
    if (projectile.EffectOnDestroy != nullptr) {
        ward.Instantiate(projectile.EffectOnDestroy, projectile.Position(), kNoRotation);
    }
    // The shooter may be gone while its projectile still flies, so both the parent and its
    // component are checked. Whatever is needed from the projectile is read before it is destroyed
    // at the end.
    ZombiesScr* shooter = projectile.Parent ? projectile.Parent->GetComponent<ZombiesScr>() : nullptr;
    if (shooter != nullptr && ward.IsTopLevel()) shooter->TakeHit(kRecoilDamage);
    ward.Get<Sounds>().PlaySound2(Sound::WardBlock, Overlap::Allowed);
    ward.Destroy(projectile.Self());
}

}  // namespace

void Resupply(SpellObjectScr& spell) {
    constexpr int kSharedLevel = 3;
    const bool is_shared = spell.UpgradeIndex >= kSharedLevel;
    for (const HeroScr& hero : spell.All<HeroScr>()) {
        // Heroes are told apart by address. Below the shared level only the caster's own weapon is
        // filled; from it on, distance plays no part and every hero found is served.
        if (is_shared || &hero == spell.Caster()) Refill(spell, hero);
    }
    if (is_shared) ShowOverOtherHeroes(spell, Effect::Resupply);
}

void FirstAid(SpellObjectScr& spell) {
    constexpr int kCuringLevel = 4;
    const auto health = spell.AtLevel<float>({5, 5, 10, 10, 10});
    for (HeroScr& hero : HeroesInReach(spell, [](const HeroScr& each) { return !each.IsDie && !each.isDroid; })) {
        if (&hero != spell.Caster()) ShowOver(hero, Effect::Heal);
        // The effect above is already shown for a hero that is skipped here, so other players'
        // heroes are seen to be healed without their health being written.
        if (hero.IsClient) continue;
        // A unicorn doubles the dose, so 5 becomes 10.
        hero.Heal(hero.Has(Pet::Unicorn) ? 2 * health : health);
        if (spell.UpgradeIndex >= kCuringLevel) hero.TimePoison = hero.TimeProklyt = 0;
    }
}

void Revive(SpellObjectScr& spell) {
    const auto share = spell.AtLevel<float>({0.5F, 0.5F, 0.5F, 0.5F, 0.75F});
    for (HeroScr& hero : HeroesInReach(spell, &HeroScr::IsDie)) {
        ShowOver(hero, Effect::Revive);
        // Brings health back to a share of the maximum, 100 of 200 at the first four levels.
        // `IsDie` is not touched here.
        if (!hero.IsClient) hero.Hp = hero.MaxHp * share;
    }
}

void Refresh(SpellObjectScr& spell) {
    if (spell.IsTopLevel()) ShowOverOtherHeroes(spell, Effect::ReloadsReset);
    SpellsScr* bar = spell.All<SpellsScr>().First();
    // A top-level spell ends the reloads whoever cast it; a lower one does so only where
    // `OwnCaster` finds a hero.
    if (bar != nullptr && (spell.IsTopLevel() || spell.OwnCaster() != nullptr)) bar->EndReloads();
}

void BarkBrew(SpellObjectScr& spell) {
    HeroScr* hero = spell.OwnCaster();
    Money& stock = spell.Get<Match>().Money;
    // Both tests come before the wood is taken, so a brew that cannot be paid for changes nothing.
    // `stock` is a reference, and the spending goes straight to the match's money.
    if (hero == nullptr || stock[Resource::Wood] < SpellsScr::kBarkBrewWood) return;
    stock.Add(Resource::Wood, -SpellsScr::kBarkBrewWood);
    hero->Heal(hero->MaxHp * spell.AtLevel<float>({0.2F, 0.2F, 0.2F, 0.3F, 0.6F}));
}

// Multiplies whatever time is already set, so it must run once per ward: a second call at the
// upper two levels would double the time again.
void RaiseWard(SpellObjectScr& spell) { spell.ShieldTime *= spell.AtLevel<float>({1, 1, 1, 2, 2}); }

void HoldWard(SpellObjectScr& spell) {
    // A ward whose time is up goes before it looks for projectiles, so it blocks nothing in its
    // last frame.
    if (spell.ShieldTime <= 0) return spell.Destroy(spell.Self());
    spell.ShieldTime -= kFrameTime;
    const Area dome = Area::Below(spell.Position(), spell.ShieldDistance);
    for (ZombBulScr& projectile : Within<ZombBulScr>(spell.GetWorld(), dome)) StopProjectile(spell, projectile);
}

}  // namespace holdout::SpellEffects
