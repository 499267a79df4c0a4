/*
 * Changes a hero's health, ammunition and stock on timers that `StartUpkeep` sets going once per
 * hero. Station checks also run on devices that hold only a copy of the hero (`IsClient`): there
 * they show the effects and stop before changing a number. Health and ammunition are changed only
 * where `IsClient` is false. The chicken head has a chain of its own, in which each wait sets up
 * the next.
 */
#include "game/world/heroes/hero_upkeep.h"

#include "game/net/game_data.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

// Compared with a squared distance, so the reach is about 17.3 units.
constexpr float kStationReachSquared = 300;
constexpr float kStationEffectHeight = 9.5F;
constexpr int kRefillsToFillReserve = 60;

constexpr float kSproutSeconds = 3;
constexpr float kFirebirdSeconds = 2;
constexpr float kBleedingPerSecond = 2;

constexpr float kCluckLeastSeconds = 10;
constexpr float kCluckMostSeconds = 30;
constexpr float kCluckEffectHeight = 10;
constexpr int kCluckWood = 10;
constexpr int kCluckWater = 5;

void HealAtStation(HeroScr& hero) {
    hero.Get<Effects>().ShowAbove(Effect::StationHeal, hero.Self(), kStationEffectHeight);
    if (hero.IsClient) return;
    hero.Heal(1);
    hero.Get<Sounds>().PlaySound2(Sound::SmallHeal, Overlap::Never);
}

void RefillAtStation(HeroScr& hero) {
    WeaponScr* weapon = hero.CurrentWeapon();
    if (weapon == nullptr || weapon->IsInfinitely) return;
    // Only the owner's device looks at the ammunition; a copy shows the refill for any weapon with
    // a limited supply.
    if (!hero.IsClient && weapon->Ammo >= weapon->MaxAmmo) return;
    hero.Get<Effects>().ShowRefillAbove(hero.Self(), kStationEffectHeight);
    if (hero.IsClient) return;
    // One call gives a sixtieth of the reserve: 5 rounds for a maximum of 300. For a maximum of 30
    // the division yields 0, so the inner `max` raises it to 1. The outer `min` stops the last
    // refill at the maximum.
    weapon->Ammo = std::min(weapon->Ammo + std::max(1, weapon->MaxAmmo / kRefillsToFillReserve), weapon->MaxAmmo);
    hero.Get<Sounds>().PlaySound2(Sound::AmmoRefill, Overlap::Never);
}

void UseStations(HeroScr& hero) {
    if (hero.IsDie) return;
    // Read once before the loop, so two healing stations in reach both heal in the same second,
    // even if the first one was enough.
    const bool is_hurt = hero.Hp < hero.MaxHp;
    for (const ItemScr& item : hero.All<ItemScr>()) {
        if (LengthSquared(item.Position() - hero.Position()) >= kStationReachSquared) continue;
        if (item.IsHealingStation && is_hurt) HealAtStation(hero);
        if (item.IsAmmoStation) RefillAtStation(hero);
    }
}

void Drain(HeroScr& hero, float health) {
    // Nothing is taken from a hero at or below 0 or after the match has ended. The last step may
    // pass zero: 1 less 2 leaves -1.
    if (hero.Hp > 0 && !hero.IsDie && !hero.Get<Match>().HasEnded()) hero.Hp -= health;
}

void CluckOnFarm(HeroScr& hero) {
    if (hero.IsClient) return;
    Match& match = hero.Get<Match>();
    // Without authority no water is added here, but the effect, the sound and the event still go
    // out.
    if (match.HasAuthority()) match.Money.Add(Resource::Water, kCluckWater);
    hero.Get<Effects>().ShowAbove(Effect::WaterGained, hero.Self(), kCluckEffectHeight);
    hero.Get<Sounds>().PlaySound2(Sound::Chicken, Overlap::Never);
    hero.Get<Outbox>().SendEvent(HeroEventMessage::Kind::WaterGift);
}

void CluckInLevel(HeroScr& hero) {
    // Comes before the `IsClient` test, so copies of the hero cluck too, while the wood goes to
    // the owner alone.
    hero.Get<Sounds>().PlaySound2(Sound::Chicken, Overlap::Never);
    if (hero.IsClient) return;
    hero.Get<Match>().Money.Add(Resource::Wood, kCluckWood);
    hero.Get<Effects>().ShowAbove(Effect::WoodGained, hero.Self(), kCluckEffectHeight);
}

void AwaitCluck(HeroScr& hero) {
    hero.After(hero.Get<Random>().Range(kCluckLeastSeconds, kCluckMostSeconds), [&hero] {
        // Sets up the next wait before looking at the head, so the chain goes on while another
        // head is worn and a chicken head put on later still clucks. Each round draws a new wait
        // of 10 to 30 seconds.
        AwaitCluck(hero);
        if (hero.Wears(Head::Chicken)) (hero.Get<Match>().IsFarm ? CluckOnFarm : CluckInLevel)(hero);
    });
}

/// What changes the hero's health, and so runs on its owner's device only.
void StartOwnUpkeep(HeroScr& hero) {
    hero.Every(kSproutSeconds, kSproutSeconds, [&hero] {
        if (hero.Wears(Head::Sprout) && !hero.IsDie) hero.Heal(1);
    });
    hero.Every(kFirebirdSeconds, kFirebirdSeconds, [&hero] {
        if (hero.Wears(Head::Firebird) && !hero.IsDie) hero.Hp -= 1;
    });
    hero.Every(1, 1, [&hero] {
        if (hero.TimeBleeding > 0) Drain(hero, kBleedingPerSecond);
    });
    // The room setting is read once, when the upkeep starts; changing it later does not affect
    // this hero.
    if (hero.Get<GameData>().GameRoomSettings.IsConstantHP_Drain) hero.Every(0, 1, [&hero] { Drain(hero, 1); });
}

}  // namespace

void StartUpkeep(HeroScr& hero) {
    // Droids get no station timer. Copies do, because they have to show the effects.
    if (!hero.isDroid) hero.Every(1, 1, [&hero] { UseStations(hero); });
    if (!hero.IsClient) StartOwnUpkeep(hero);
    AwaitCluck(hero);
}

}  // namespace holdout
