/*
 * Runs each zombie spell on this device. A local cast is sent to the room and then executed, and a
 * cast reported by another player comes in as a message; both meet in ExeZombSpell, which picks
 * the method for the spell. Effects and sounds are shown wherever a spell runs, while damage,
 * curse timers and new dogs are applied only by the device that has authority or runs the target,
 * so nothing is applied twice. Coins go through Pay, which rewards only the device of the local
 * caster.
 */
#include "game/world/zombies/zombie_spells.h"

#include "game/foundation/string_tools.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/hero_aura.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/turret_scr.h"
#include "game/world/ward.h"
#include "game/world/zombies/bomber_cross_scr.h"
#include "game/world/zombies/spheromancer_shield.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

// The pay of the harmful spells is bounded by their target limits: Curse reaches at most 3
// defences and 2 heroes, for 10 coins, and Drain 3 heroes, for 6.
constexpr int kCoinsPerVictim = 2;
/// The spells that help zombies pay a coin for each, up to this many.
constexpr int kMostCoinsForHelping = 5;
// Health restored by one cast, the same for zombies and for heroes who wear the zombie head.
constexpr float kHealing = 9;
// How high above its target each effect shows.
constexpr float kCurseHeight = 3;
constexpr float kBlessingHeight = 8;
constexpr float kOverheadHeight = 10;

// The limit is a squared distance, so 2500 means a reach of 50 units around the cast point.
Area AreaOf(const ZombieCast& cast) {
    constexpr float kRangeSquared = 2500;
    return Area::Below(cast.point, kRangeSquared);
}

// Helping 3 zombies pays 3 coins, and helping 8 pays 5. The size is converted first because
// std::min needs both arguments to be of one type.
int CoinsForHelping(const Targets<ZombiesScr>& helped) {
    return std::min(static_cast<int>(helped.size()), kMostCoinsForHelping);
}

bool IsDefence(const ItemScr& item) {
    return item.IsMine || item.GetComponent<TurretScr>() != nullptr ||
           item.GetComponent<CrystalTowerScript>() != nullptr;
}

// Either pair of values can show the wound. ZombiesScr::Update refreshes the fake pair from the
// real one only where the zombie is simulated, so on another device the zombie's own Hp may still
// look full.
bool IsWounded(const ZombiesScr& zombie) {
    return !zombie.IsSeeker && (zombie.Hp < zombie.MaxHp || zombie.HpFake < zombie.MaxHpFake);
}

// Capped at MaxHp: 95 of 100 healed by 9 ends at 100, not 104.
void Heal(ZombiesScr& zombie, float amount) { zombie.Hp = std::min(zombie.Hp + amount, zombie.MaxHp); }

/// Takes a fifth, and at least one, of the most precious resource that the player has any of.
void DrainStock(Money& money) {
    // Integer division rounds down, so a stock of 23 loses 4. A stock of 3 would lose 0, which the
    // minimum of one raises to 1; that never goes below zero, as stocks under 1 are skipped.
    constexpr int kShare = 5;
    // Walks from the last resource to the first and stops at the first one in stock, so it relies
    // on the resources being ordered from least to most precious. With nothing in stock, nothing
    // changes.
    for (int resource = kResourceCount - 1; resource >= 0; --resource) {
        if (money[resource] < 1) continue;
        money[resource] -= std::max(money[resource] / kShare, 1);
        return;
    }
}

// The search includes hidden children because the shield may be switched off until this moment. A
// caster without a shield is left as it is.
void RaiseShield(ZombiesScr& warden) {
    if (auto* shield = warden.Self().GetComponentInChildren<SpheromancerShield>(Hidden::Include))
        shield->Self().SetActive(true);
}

}  // namespace

// The message carries only the spell and the point. Who cast it and who is paid stays in the local
// cast, so receivers must work out the caster from the sender.
void ZombieSpells::SendZombSpell(const ZombieCast& cast) {
    app_.Get<Outbox>().Send(ZombieSpellMessage{cast.spell, cast.point});
    ExeZombSpell(cast);
}

// The false keeps this device from being paid for someone else's spell. The caster is null when
// the sender has no zombie here, so the spells must cope with that.
void ZombieSpells::GetZombSpell(const ZombieSpellMessage& message, int sender) {
    ExeZombSpell({message.spell, message.point, false, ZombieOfPlayer(app_.GetWorld(), sender)});
}

void ZombieSpells::ExeZombSpell(const ZombieCast& cast) {
    // A message can arrive after the level has ended or before it has begun; it is dropped here.
    if (!app_.Get<Match>().InLevel()) return;
    switch (cast.spell) {
        case ZombieSpell::Rocket:
            return DropRocket(cast);
        case ZombieSpell::Curse:
            return Curse(cast);
        case ZombieSpell::Heal:
            return HealHorde(cast);
        case ZombieSpell::Command:
            return Command(cast);
        case ZombieSpell::Drain:
            return Drain(cast);
        case ZombieSpell::Summon:
            // Both arms of the conditional must have type void, so void() stands for doing nothing
            // when the caster is unknown.
            return cast.caster != nullptr ? Summon(*cast.caster) : void();
        case ZombieSpell::Shield:
            return cast.caster != nullptr ? RaiseShield(*cast.caster) : void();
        default:
            return;
    }
}

void ZombieSpells::DropRocket(const ZombieCast& cast) {
    constexpr float kDropHeight = 140;
    constexpr float kDamage = 20;
    constexpr float kFuseSeconds = 4;
    const Object* original = app_.Get<Catalogue>().OtherObjects[Other::FallingRocket];
    auto& rocket = app_.GetWorld().Instantiate(original, cast.point + kUp * kDropHeight).Require<ZombBulScr>();
    rocket.Dmg = kDamage;
    rocket.MoveDir = -kUp;
    rocket.TimeToDestroy = kFuseSeconds;
    rocket.bomberRocket = true;
    MarkImpact(rocket.Self(), cast.point);
    // The rocket and its mark need only the point, so they come first. An unknown caster costs
    // just the launch effect and its sound.
    if (cast.caster == nullptr || !cast.caster->BulletOutPlaceTr) return;
    app_.Get<Effects>().Show(Effect::RocketLaunch, cast.caster->BulletOutPlaceTr->Position());
    Play(Sound::ZombieRocket);
}

/// A warded defence is spared, but still takes up one of the three places.
void ZombieSpells::Curse(const ZombieCast& cast) {
    constexpr size_t kMostDefences = 3;
    constexpr int kMostHeroes = 2;
    World& world = app_.GetWorld();
    int victims = 0;
    const Targets<ItemScr> defences = Within<ItemScr>(world, AreaOf(cast), IsDefence);
    // The count is clamped because taking more elements from a span than it holds is undefined
    // behaviour.
    for (ItemScr& defence : std::span(defences).first(std::min(defences.size(), kMostDefences))) {
        if (IsWarded(world, defence.Position())) continue;
        CurseDefence(defence);
        ++victims;
    }
    for (HeroScr& hero : NearestFew<HeroScr>(world, AreaOf(cast), kMostHeroes)) {
        CurseHero(hero);
        ++victims;
    }
    // Victims are counted on the caster's device whether or not it may change them: 2 defences and
    // 1 hero pay 6 coins.
    Pay(cast, victims * kCoinsPerVictim);
    Play(Sound::ZombieCurse);
}

void ZombieSpells::CurseDefence(ItemScr& defence) {
    constexpr float kDamage = 75;
    constexpr float kShareOfCrystalTower = 0.25F;
    app_.Get<Effects>().ShowAbove(Effect::Curse, defence.Self(), kCurseHeight);
    if (!app_.Get<Match>().HasAuthority()) return;
    // A crystal tower loses a quarter of its full health, not of what is left, so one with a MaxHp
    // of 1000 loses 250 each time and four curses use up all of it. Other defences lose a flat 75.
    defence.Hp -= Contains(defence.Self().Name(), "CrystalTower") ? kShareOfCrystalTower * defence.MaxHp : kDamage;
}

void ZombieSpells::CurseHero(HeroScr& hero) {
    constexpr int kFrames = 600;
    constexpr int kFramesWithHalo = 200;
    app_.Get<Effects>().ShowAbove(Effect::Curse, hero.Self(), kCurseHeight);
    // The time is assigned, not added, so repeated curses do not pile up. A halo cuts it to a
    // third.
    if (!hero.IsClient) hero.TimeProklyt = hero.Wears(Head::Halo) ? kFramesWithHalo : kFrames;
}

void ZombieSpells::HealHorde(const ZombieCast& cast) {
    const Targets<ZombiesScr> wounded = Within<ZombiesScr>(app_.GetWorld(), AreaOf(cast), IsWounded);
    for (ZombiesScr& zombie : wounded) {
        app_.Get<Effects>().ShowAbove(Effect::ZombieHeal, zombie.Self(), kBlessingHeight);
        // The glow shows on every device, but health and status change only on the one with
        // authority and on the one whose player owns the zombie.
        if (!zombie.ObeysAbilities()) continue;
        Heal(zombie, kHealing);
        zombie.Cure();
    }
    HealUndeadHeroes(cast);
    Play(Sound::ZombieHeal);
    // The list was gathered before the healing, so zombies that are now at full health still
    // count. Healed heroes bring no coins.
    Pay(cast, CoinsForHelping(wounded));
}

void ZombieSpells::HealUndeadHeroes(const ZombieCast& cast) {
    const auto is_wounded_zombie = [](const HeroScr& hero) { return hero.Wears(Head::Zombie) && hero.Hp < hero.MaxHp; };
    for (HeroScr& hero : Within<HeroScr>(app_.GetWorld(), AreaOf(cast), is_wounded_zombie)) {
        app_.Get<Effects>().ShowAbove(Effect::ZombieHeal, hero.Self(), kBlessingHeight);
        if (!hero.IsClient) hero.Heal(kHealing);
    }
}

void ZombieSpells::Command(const ZombieCast& cast) {
    constexpr int kFrames = 900;
    // Zombies that can command others take no orders themselves, and so do not add to the pay
    // either.
    const auto takes_orders = [](const ZombiesScr& zombie) { return zombie.SpellIdx != ZombieSpell::Command; };
    const Targets<ZombiesScr> troops = Within<ZombiesScr>(app_.GetWorld(), AreaOf(cast), takes_orders);
    for (ZombiesScr& zombie : troops) {
        app_.Get<Effects>().ShowAbove(Effect::ZombieCommanded, zombie.Self(), kBlessingHeight);
        if (!app_.Get<Match>().HasAuthority() || zombie.IsMine()) continue;
        zombie.TimeCommander = kFrames;
        // With an unknown caster the timer still runs. ZombieSteering::Goal then follows whatever
        // commander was set before, or keeps the zombie's own target if there is none.
        if (cast.caster != nullptr) zombie.ZombieCommander = cast.caster->Self();
    }
    Play(Sound::ZombieCommand);
    Pay(cast, CoinsForHelping(troops));
}

void ZombieSpells::Drain(const ZombieCast& cast) {
    constexpr int kMostHeroes = 3;
    constexpr float kHealthTaken = 3;
    constexpr float kHealthGained = 2;
    // A hero with a crystal tower in range is no target at all: no harm, no effect and no coins.
    const auto is_exposed = [](const HeroScr& hero) { return hero.crystalTowerInRangeList.empty(); };
    const Targets<HeroScr> victims = NearestFew<HeroScr>(app_.GetWorld(), AreaOf(cast), kMostHeroes, is_exposed);
    for (HeroScr& hero : victims) {
        app_.Get<Effects>().ShowAbove(Effect::HeroDrained, hero.Self(), kOverheadHeight);
        hero.IsMeHit = true;
        // The gain follows the number of targets, not the harm done, so 3 heroes give 6 health
        // even if this device may not hurt them.
        if (cast.is_me && cast.caster != nullptr) Heal(*cast.caster, kHealthGained);
        // The stock drained below is this device's own, so only a device that runs the hero may go
        // on. Dead and cursed heroes lose nothing.
        if (hero.IsClient || hero.IsDie || hero.IsCursed()) continue;
        hero.Hp -= kHealthTaken;
        DrainStock(app_.Get<Match>().Money);
    }
    Pay(cast, static_cast<int>(victims.size()) * kCoinsPerVictim);
    Play(Sound::ZombieDrain);
}

void ZombieSpells::Summon(ZombiesScr& summoner) {
    constexpr int kMostDogs = 30;
    constexpr int kPack = 5;
    const Vec3 place = summoner.Position() + Vec3(0, 5, 0);
    if (app_.Get<Match>().HasAuthority()) {
        const auto dogs =
            static_cast<int>(Within<ZombiesScr>(app_.GetWorld(), Area::Anywhere(place), &ZombiesScr::IsDog).size());
        const Object* dog = app_.Get<Catalogue>().DopObjects[Dop::Dog];
        // The limit covers the dogs of all summoners together. With 28 standing, 2 more come; with
        // 30 or more the bound is zero or negative and the loop does not run.
        for (int index = 0; index < std::min(kMostDogs - dogs, kPack); ++index) {
            // Each a step to its own side, so that they spill out instead of landing in a pile.
            const Vec3 step = AngleAxis(360.0F * static_cast<float>(index) / kPack, kUp) * kForward;
            summoner.Instantiate(dog, place + step).Require<ZombiesScr>().whoSpawned = summoner;
        }
    }
    app_.Get<Effects>().Show(Effect::Curse, place);
    Play(Sound::DogsSummoned);
}

void ZombieSpells::Pay(const ZombieCast& cast, int coins) {
    // A spell that reached nobody shows no coin and makes no coin sound.
    if (!cast.is_me || coins == 0) return;
    app_.Get<Match>().Money.Add(Resource::Coins, coins);
    app_.Get<Effects>().Show(Effect::Coin, cast.point + kUp * kOverheadHeight);
    Play(Sound::Coin);
}

void ZombieSpells::Play(Sound sound) { app_.Get<Sounds>().PlaySound2(sound, Overlap::Allowed); }

}  // namespace holdout
