/*
 * Steers a zombie without a player, one physics step at a time. Each step picks a target, sets
 * MoveDir towards it, then walks or attacks and turns the body to match. TimeToAttack ties the
 * steps together: Attack sets it, and while it is above 0 the zombie only faces its target. The
 * blow itself is not dealt here, only its clip started.
 */
#include "game/world/zombies/zombie_ai.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/state/index/layer.h"
#include "game/state/index/tag.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_targeting.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr int kAttackPauseFrames = 40;

/// Where its rays start: clear of mines and plots.
Vec3 Knees(const ZombiesScr& zombie) { return zombie.Position() + Vec3(0, 2, 0); }

}  // namespace

// With no hero in the level at all a zombie stands as it is; a fallen hero still leaves it turning as it went.
void ZombieAi::Step() {
    constexpr std::string_view kAfterHit = "ZombieIdle";
    ZombieBody& body = zombie_.Body();
    const bool has_heroes = zombie_.All<HeroScr>().First() != nullptr;
    // Only the chase depends on these; matching the pace, making room and recovering from a hit go
    // on regardless.
    if (has_heroes && zombie_.IsOnTerrain && !zombie_.IsStay) MovingAlgorithm();
    body.MatchPace();
    CollideWithZombies();
    // Without this the zombie would stay on the last frame of its hit clip whenever nothing else
    // starts a new one.
    if (body.Plays(zombie_.HitAnim) && body.HasFinishedClip()) body.Play(kAfterHit);
}

void ZombieAi::AttackUpClose() { Attack(zombie_.Attack2Anim.empty() ? zombie_.AttackAnim : zombie_.Attack2Anim); }

void ZombieAi::MovingAlgorithm() {
    zombie_.NearestHero = ChooseTarget(zombie_);
    if (zombie_.NearestHero) {
        const Vec3 target = zombie_.NearestHero->Position();
        zombie_.TimeToAttack > 0 ? HeadFor(target) : Chase(target);
    }
    Turn();
}

void ZombieAi::Chase(Vec3 target) {
    constexpr float kBitingShareOfRange = 1.0F / 6;
    // Steering may aim at a waypoint, so MoveDir need not point at the target. The checks below
    // use the target itself.
    HeadFor(steering_.NextAim(target));
    // Comes first, so that an item in the way is attacked even when the target is also within
    // reach.
    if (IsBlockedByItem()) {
        Attack(zombie_.AttackAnim);
    } else if (!CanHit(target)) {
        Walk();
    } else if (Area::Below(zombie_.Position(), zombie_.DistToAttack * kBitingShareOfRange).Holds(target)) {
        AttackUpClose();
    } else {
        Attack(zombie_.AttackAnim);
    }
}

void ZombieAi::Walk() {
    constexpr float kUnitsPerSpeed = 140;
    ZombieBody& body = zombie_.Body();
    // Lets a started attack play out on the spot, even if the target has since moved out of reach.
    if (body.Plays(zombie_.AttackAnim) && !body.HasFinishedClip()) return body.Halt();
    zombie_.HurryIfCommanded();
    // Leaves the hit clip and the present velocity alone until the clip is over.
    if (body.Plays(zombie_.HitAnim)) return;
    body.FadeTo(zombie_.WalkAnim, ZombieBody::kSmoothFade);
    if (zombie_.MoveDir != Vec3(0))
        body.SetVelocity(zombie_.MoveDir * zombie_.MoveKoef * kUnitsPerSpeed * zombie_.Speed);
}

void ZombieAi::Turn() {
    constexpr float kDegreesPerSecond = 500;
    // No direction means nothing to look along, so the zombie keeps its heading. Otherwise a half
    // turn takes 180 / 500 = 0.36 seconds.
    if (zombie_.MoveDir == Vec3(0)) return;
    Object& root = *zombie_.ZombieRoot;
    root.SetRotation(RotateTowards(root.Rotation(), LookRotation(zombie_.MoveDir), kDegreesPerSecond * kFrameTime));
}

void ZombieAi::CollideWithZombies() {
    constexpr float kElbowRoom = 0.6F;
    constexpr float kElbowStrength = 0.8F;
    const Vec3 here = zombie_.Position();
    for (const Collider* other :
         zombie_.Get<Physics>().OverlapSphere(here, kElbowRoom, LayerMask::Of({Layer::Zombies}))) {
        // The sphere also finds the zombie's own collider, which must not push it.
        if (&other->Self() != &zombie_.Self())
            zombie_.Body().Nudge(Normalized(here - other->Position()) * kElbowStrength);
    }
}

void ZombieAi::Attack(std::string_view clip) {
    if (zombie_.IsStay || zombie_.IsAttackBlocked()) return;
    ZombieBody& body = zombie_.Body();
    if (zombie_.TimeToAttack == 0) {
        zombie_.TimeToAttack = kAttackPauseFrames;
        // A zombie still reeling from a hit starts no clip but spends the pause all the same, so
        // it loses that attack.
        if (!body.Plays(zombie_.HitAnim)) body.FadeTo(clip, ZombieBody::kSmoothFade);
    }
    body.Halt();
}

/// A difference in height shortens the direction, and so slows the zombie down.
void ZombieAi::HeadFor(Vec3 place) { zombie_.MoveDir = Flat(Normalized(place - zombie_.Position())); }

bool ZombieAi::IsBlockedByItem() const {
    const Vec3 ahead = Normalized(zombie_.MoveDir);
    if (ahead == Vec3(0)) return false;
    const auto hit = zombie_.Get<Physics>().Raycast(Knees(zombie_), ahead, zombie_.MoveRayLenght, zombie_.Colliders);
    if (!hit) return false;
    const Object& obstacle = hit->collider->Self();
    // Being seen by the ray is not enough: the item must be within attack range too. Other
    // obstacles do not count as blocking.
    return obstacle.HasTag(Tag::Items) &&
           Area::UpTo(zombie_.Position(), zombie_.DistToAttack).Holds(obstacle.Position());
}

bool ZombieAi::CanHit(Vec3 target) const {
    if (!Area::UpTo(zombie_.Position(), zombie_.DistToAttack).Holds(target)) return false;
    // Reach is enough for a biter. A shooter also needs a clear line, and the ray stops at the
    // target so that walls behind it do not matter.
    if (zombie_.NumberBullets <= 0) return true;
    const Vec3 offset = target - zombie_.Position();
    return !zombie_.Get<Physics>().Raycast(Knees(zombie_), Normalized(offset), glm::length(offset),
                                           zombie_.obstacleMask);
}

}  // namespace holdout
