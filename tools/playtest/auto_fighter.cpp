#include "tools/playtest/auto_fighter.h"

#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/state/index/layer.h"
#include "game/ui/hud/weapon_bt_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

constexpr float kLookAhead = 16;

Targets<ZombiesScr> ZombiesNear(const HeroScr& hero, float distance) {
    const Area near = Area::Below(hero.Position(), distance * distance);
    return Within<ZombiesScr>(hero.GetWorld(), near, &ZombiesScr::IsInSight);
}

/// A hero cannot shoot on the run, so it runs only while it reloads, or from a heavy blow that it can outpace.
bool IsPressed(const HeroScr& hero) {
    constexpr float kWaryDistance = 45;
    constexpr float kArmsLength = 15;
    if (!hero.CurrentWeapon()->IsReloaded) return !ZombiesNear(hero, kWaryDistance).empty();
    const auto is_big = [](const ZombiesScr& zombie) { return zombie.IsBig; };
    return hero.TimePoison <= 0 && std::ranges::any_of(ZombiesNear(hero, kArmsLength), is_big);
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
        risk += kZombieRisk / (1 + LengthSquared(zombie.Position() - step));
    }
    const auto wall = hero.Get<Physics>().Raycast(hero.Position() + 2.5F * kUp, direction, kLookAhead, kWalls);
    return wall ? risk + kWallRisk * (kLookAhead / std::max(wall->distance, 1.0F) - 1) : risk;
}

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

const WeaponScr* BestWeapon(const HeroScr& hero) {
    const WeaponScr* best = nullptr;
    for (const Handle<WeaponScr>& weapon : hero._WeaponScr) {
        const bool is_loaded = weapon->IsInfinitely || weapon->Ammo + weapon->ClipAmmo > 0;
        if (weapon->IsBuyed && is_loaded && (best == nullptr || FirePower(*weapon) > FirePower(*best)))
            best = weapon.Get();
    }
    return best;
}

}  // namespace

void AutoFighter::Fight(const HeroScr& hero) {
    constexpr int kFramesOfOneDecision = 8;
    constexpr float kSightSquared = 4000;
    if (hero.CurrentWeapon() == nullptr) return;
    if (--frames_to_walk_ <= 0) {
        heading_ = IsPressed(hero) ? SafestWay(hero, kCamp) : Vec3(0);
        frames_to_walk_ = kFramesOfOneDecision;
    }
    Steer(heading_);
    // The aiming stick counts only while automatic shooting is off.
    const ZombiesScr* target = NearestZombieInSight(hero.GetWorld(), Area::Below(hero.Position(), kSightSquared));
    Aim(target != nullptr ? Normalized(Flat(target->Position() - hero.Position())) : Vec3(0));
}

void AutoFighter::WalkTo(const HeroScr& hero, Vec3 place) {
    constexpr float kNearEnough = 8;
    Steer(glm::distance(hero.Position(), place) > kNearEnough ? SafestWay(hero, place) : Vec3(0));
    Aim(Vec3(0));
}

void AutoFighter::TendWeapons(const HeroScr& hero) {
    const WeaponBtScr* controls = driver_.GetWorld().All<WeaponBtScr>().First();
    if (controls == nullptr) return;
    if (controls->AmmoBt->Require<Button>().Interactable && driver_.CanTap(controls->AmmoBt)) {
        driver_.Click(controls->AmmoBt);
    } else if (hero.CurrentWeapon() != BestWeapon(hero) && driver_.CanTap("WeaponBt")) {
        driver_.Click("WeaponBt");
    }
}

void AutoFighter::LetGo() {
    Steer(Vec3(0));
    Aim(Vec3(0));
}

void AutoFighter::Steer(Vec3 direction) {
    driver_.Axis("Horizontal1", direction.x);
    driver_.Axis("Vertical1", direction.z);
}

void AutoFighter::Aim(Vec3 direction) {
    driver_.Axis("Horizontal2", direction.x);
    driver_.Axis("Vertical2", direction.z);
}

}  // namespace holdout
