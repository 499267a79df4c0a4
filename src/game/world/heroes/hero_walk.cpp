/*
 * Turns one frame of stick input into the hero's velocity, heading and running animation.
 * `Sticks::Read` samples the axes, `SpeedFactor` multiplies what slows or speeds the hero, and
 * `Walk` applies the result to the body and the animator.
 */
#include "game/world/heroes/hero_walk.h"

#include "engine/animation/animator.h"
#include "engine/device/input.h"
#include "engine/physics/rigidbody.h"
#include "game/state/index/tag.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

constexpr float kCrowdDistanceSquared = 70;
constexpr float kCrowdFactor = 0.8F;
constexpr float kAthleteCrowdFactor = 0.9F;
constexpr float kPirateFactor = 1.2F;
constexpr float kPoisonFactor = 0.3F;
constexpr float kSprintFactor = 1.5F;
constexpr float kFastSprintFactor = 2;
constexpr int kFastSprintLevel = 4;

/// The legs never move slower than this share of their pace.
constexpr float kLeastStride = 0.3F;

// Each zombie within about 8.4 units multiplies the factor again: three of them leave 0.8 * 0.8 *
// 0.8 = 0.512 of the speed, or 0.729 with the athlete's head.
float CrowdFactor(const HeroScr& hero) {
    const float each = hero.Wears(Head::Athlete) ? kAthleteCrowdFactor : kCrowdFactor;
    float factor = 1;
    for (const Object& zombie : hero.WithTag(Tag::Zombies)) {
        if (LengthSquared(zombie.Position() - hero.Position()) <= kCrowdDistanceSquared) factor *= each;
    }
    return factor;
}

}  // namespace

Sticks Sticks::Read(const Input& input) {
    return {{input.Axis("Horizontal1"), 0, input.Axis("Vertical1")},
            {input.Axis("Horizontal2"), 0, input.Axis("Vertical2")}};
}

float SpeedFactor(const HeroScr& hero) {
    float factor = CrowdFactor(hero);
    if (hero.timePirateSpeedUp > 0) factor *= kPirateFactor;
    // Effects multiply rather than replace each other: a level 4 sprint under poison gives 2 * 0.3
    // = 0.6.
    if (hero.TimeRun > 0) factor *= hero.RunUpgrade >= kFastSprintLevel ? kFastSprintFactor : kSprintFactor;
    if (hero.TimePoison > 0) factor *= kPoisonFactor;
    return factor;
}

void Walk(HeroScr& hero, const Sticks& sticks) {
    const bool walks = sticks.IsMoving() && !hero.IsDie && !sticks.IsFiring() && !hero.isShootingPC;
    // Starts from `MoveForce`, so a push still moves a hero that is standing, firing or dead.
    Vec3 velocity = hero.MoveForce;
    if (walks) {
        const float factor = SpeedFactor(hero);
        velocity += sticks.move * hero.WalkSpeed * kUnitsPerWalkSpeed * factor;
        hero.Self().SetRotation(LookRotation(sticks.move));
        // A stick pushed halfway gives 0.25 + 0.3 = 0.55 of the pace; a full push gives 1.3 and is
        // cut to 1.
        hero.GetAnimator().SetFloat("RunSpeed", std::min(LengthSquared(sticks.move) + kLeastStride, 1.0F) * factor);
    }
    hero.GetAnimator().SetBool("IsRun", walks);
    // Off the terrain the body keeps the velocity it has.
    if (hero.IsOnTerrain) hero.Require<Rigidbody>().SetVelocity(velocity);
}

}  // namespace holdout
