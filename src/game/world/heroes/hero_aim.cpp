/*
 * Decides for each frame where the local hero faces and whether its weapon fires. Aim picks
 * automatic or stick aiming, lets it turn the hero, and writes its verdict to the current weapon.
 */
#include "game/world/heroes/hero_aim.h"

#include "engine/physics/physics.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/hero_walk.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombie_search.h"

namespace holdout {
namespace {

constexpr float kSightSquared = 7000;
constexpr float kTurnDegreesPerFrame = 10;
constexpr float kAimHeight = 5;
constexpr float kAimRayLength = 500;

/// Whether a shot straight ahead would meet a zombie before any obstacle.
bool IsRayClear(const HeroScr& hero) {
    Physics& physics = hero.Get<Physics>();
    const Vec3 origin = hero.Position() + kUp * kAimHeight;
    const auto zombie = physics.Raycast(origin, hero.Self().Forward(), kAimRayLength, hero.Colliders);
    return zombie && !physics.Raycast(origin, hero.Self().Forward(), zombie->distance, hero.obstacleMask);
}

bool AimAtNearestZombie(HeroScr& hero, const Sticks& sticks) {
    // Automatic aim neither turns nor fires while the player moves, after the match has ended, or
    // while there are ghosts.
    if (sticks.IsMoving() || hero.Get<Match>().HasEnded() || !hero.WithTag(Tag::Ghosts).IsEmpty()) return false;
    const ZombiesScr* zombie = NearestZombieInSight(hero.GetWorld(), Area::Below(hero.Position(), kSightSquared));
    if (zombie == nullptr) return false;
    const Quat facing = LookRotation(Normalized(Flat(zombie->Position() - hero.Position())));
    // A quarter turn takes nine frames. The ray then follows the hero's actual facing, so it may
    // fire before it fully faces the chosen zombie.
    hero.Self().SetRotation(RotateTowards(hero.Self().Rotation(), facing, kTurnDegreesPerFrame));
    return IsRayClear(hero);
}

bool AimWithStick(HeroScr& hero, const Sticks& sticks) {
    if (sticks.aim != Vec3(0)) hero.Self().SetRotation(LookRotation(sticks.aim));
    return sticks.IsFiring();
}

}  // namespace

bool AimsAutomatically(App& app) { return app.Get<Progress>().IsAutoShoot && !app.Get<Match>().IsAutoShootBarred; }

void Aim(HeroScr& hero, const Sticks& sticks) {
    const auto aim = AimsAutomatically(hero.GetApp()) ? AimAtNearestZombie : AimWithStick;
    // The aim comes before `isShootingPC`, so the hero still turns while that flag holds the
    // trigger. A dead hero does neither, and the false written below releases the weapon.
    const bool fires = !hero.IsDie && (aim(hero, sticks) || hero.isShootingPC);
    if (WeaponScr* weapon = hero.CurrentWeapon()) weapon->IsShooting = fires;
}

}  // namespace holdout
