/*
 * Plays the fighting part of the scripted hero: moving and aiming, casting spells, and keeping a
 * loaded weapon in hand. Fight works the sticks through the walker and keeps one heading over
 * several calls, so the weighing of directions is not repeated every time. CastSpell and
 * TendWeapons press buttons through the driver instead and leave that heading alone. The helpers
 * above them only read the world, and ZombiesNear supplies the zombies for both the movement and
 * the spell decisions.
 */
#include "tools/playtest/auto_fighter.h"

#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/index/layer.h"
#include "game/state/match.h"
#include "game/ui/hud/weapon_bt_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "tools/playtest/auto_walker.h"
#include "tools/playtest/camp.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

// The wall ray runs this whole length, while zombies and straying are judged at a point half as
// far, 8 units ahead.
constexpr float kLookAhead = 16;

// The area is bounded by the square of the distance, so 45 units go in as 2025.
Targets<ZombiesScr> ZombiesNear(const HeroScr& hero, float distance) {
    const Area near = Area::Below(hero.Position(), distance * distance);
    return Within<ZombiesScr>(hero.GetWorld(), near, &ZombiesScr::IsInSight);
}

bool HasBig(const Targets<ZombiesScr>& zombies) {
    return std::ranges::any_of(zombies, [](const ZombiesScr& zombie) { return zombie.IsBig; });
}

/// A hero cannot shoot on the run, so it runs only while it reloads, or from a heavy blow that it can outpace.
bool IsPressed(const HeroScr& hero) {
    constexpr float kWaryDistance = 45;
    constexpr float kArmsLength = 15;
    // While the weapon reloads, one zombie in sight within 45 units is enough; once it is loaded,
    // only a big one within 15 counts. The weapon is used unchecked here, so the caller must have
    // ruled out null, as Fight does.
    if (!hero.CurrentWeapon()->IsReloaded) return !ZombiesNear(hero, kWaryDistance).empty();
    return hero.TimePoison <= 0 && HasBig(ZombiesNear(hero, kArmsLength));
}

/// How bad it is to walk this way: into zombies, into walls, or away from where it wants to be.
float Risk(const HeroScr& hero, Vec3 direction, Vec3 goal) {
    constexpr float kWatchedDistance = 60;
    constexpr float kZombieRisk = 300;
    constexpr float kWallRisk = 2;
    constexpr float kRiskOfStraying = 0.08F;
    constexpr LayerMask kWalls = LayerMask::Of({Layer::Obstacles, Layer::LowObstacles, Layer::Borders, Layer::ItemsL});
    const Vec3 step = hero.Position() + direction * (kLookAhead / 2);
    float risk = glm::distance(step, goal) * kRiskOfStraying;
    for (const ZombiesScr& zombie : ZombiesNear(hero, kWatchedDistance)) {
        // Falls off with the square of the distance: a zombie right on the spot adds 300, one 10
        // units from it only about 3.
        risk += kZombieRisk / (1 + LengthSquared(zombie.Position() - step));
    }
    const auto wall = hero.Get<Physics>().Raycast(hero.Position() + 2.5F * kUp, direction, kLookAhead, kWalls);
    // A wall at the end of the ray adds nothing, one 4 units away adds 2 * (16 / 4 - 1) = 6.
    // Distances below 1 count as 1, which avoids a division by zero and caps the term at 30.
    return wall ? risk + kWallRisk * (kLookAhead / std::max(wall->distance, 1.0F) - 1) : risk;
}

// Compares 16 headings, 22.5 degrees apart. The first of equals wins, so straight forward is
// preferred in a tie.
Vec3 SafestWay(const HeroScr& hero, Vec3 goal) {
    constexpr int kWays = 16;
    std::vector<Vec3> ways;
    for (int way = 0; way < kWays; ++way)
        ways.push_back(AngleAxis(360.0F * static_cast<float>(way) / kWays, kUp) * kForward);
    return std::ranges::min(ways, {}, [&](Vec3 way) { return Risk(hero, way, goal); });
}

/// Damage a second, reloads included.
float FirePower(const WeaponScr& weapon) {
    const float clip_damage = weapon.Dmg * static_cast<float>(weapon.BulletsNumber * weapon.ClipMaxAmmo);
    return clip_damage * kFramesPerSecond /
           static_cast<float>(weapon.ShootTime * weapon.ClipMaxAmmo + weapon.ReloadTime);
}

// Only Ammo is compared with a full clip; the rounds in ClipAmmo do not count.
bool IsLow(const WeaponScr& weapon) { return !weapon.IsInfinitely && weapon.Ammo < weapon.ClipMaxAmmo; }

// An empty weapon still qualifies when the coins cover its AmmoCost, because TendWeapons can then
// tap for ammunition. Between equals the earlier one stays, and the result is null when no bought
// weapon qualifies.
const WeaponScr* BestWeapon(const HeroScr& hero) {
    const WeaponScr* best = nullptr;
    for (const Handle<WeaponScr>& weapon : hero._WeaponScr) {
        const bool can_refill = hero.Get<Match>().Money[Resource::Coins] >= weapon->AmmoCost;
        const bool is_loaded = weapon->IsInfinitely || weapon->Ammo + weapon->ClipAmmo > 0 || can_refill;
        if (weapon->IsBuyed && is_loaded && (best == nullptr || FirePower(*weapon) > FirePower(*best)))
            best = weapon.Get();
    }
    return best;
}

}  // namespace

void AutoFighter::Fight(const HeroScr& hero) {
    constexpr int kFramesOfOneDecision = 8;
    constexpr float kSightSquared = 4000;
    constexpr float kWithinCamp = 6;
    if (hero.CurrentWeapon() == nullptr) return;
    const ZombiesScr* target = NearestZombieInSight(hero.GetWorld(), Area::Below(hero.Position(), kSightSquared));
    if (target == nullptr) {
        walker_.WalkTo(hero, kCamp, kWithinCamp);
        return;
    }
    // The counter starts at 0, so the first call decides at once; after that each heading holds
    // for 8 calls. A zero heading means standing still to aim.
    if (--frames_to_walk_ <= 0) {
        heading_ = IsPressed(hero) ? SafestWay(hero, kCamp) : Vec3(0);
        frames_to_walk_ = kFramesOfOneDecision;
    }
    walker_.Steer(heading_);
    // The aiming stick counts only while automatic shooting is off, and holds the hero in place.
    walker_.Aim(heading_ == Vec3(0) ? Normalized(Flat(target->Position() - hero.Position())) : Vec3(0));
}

bool AutoFighter::CastSpell(const HeroScr& hero) {
    constexpr float kClose = 20;
    constexpr size_t kCrowd = 3;
    const Targets<ZombiesScr> close = ZombiesNear(hero, kClose);
    const SpellsScr* bar = hero.All<SpellsScr>().First();
    if (bar == nullptr || (close.size() < kCrowd && !HasBig(close))) return false;
    // The search stops at the first button that takes the tap, which is what limits a call to one
    // spell.
    return std::ranges::any_of(bar->Self().Children(), [&](Object* button) {
        return button->Require<Button>().Interactable && driver_.TryClick(*button);
    });
}

void AutoFighter::TendWeapons(const HeroScr& hero) {
    const WeaponBtScr* controls = driver_.GetWorld().All<WeaponBtScr>().First();
    if (controls == nullptr) return;
    const bool is_low = hero.CurrentWeapon() != nullptr && IsLow(*hero.CurrentWeapon());
    if (is_low && controls->AmmoBt->Require<Button>().Interactable && driver_.TryClick(controls->AmmoBt)) return;
    // Reached also when the ammunition tap was not possible. One call taps once, so getting to the
    // wanted weapon may take several calls.
    if (hero.CurrentWeapon() != BestWeapon(hero)) driver_.TryClick("WeaponBt");
}

}  // namespace holdout
