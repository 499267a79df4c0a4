/*
 * Turns the player's stick and attack command into velocity, rotation and clips of the zombie, all
 * through its ZombieBody. The clip being played doubles as the state: while an attack or flinch is
 * current, the stick is not read.
 */
#include "game/world/zombies/zombie_control.h"

#include "engine/device/input.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombieControl::FollowStick() {
    ZombieBody& body = zombie_.Body();
    // Nothing else here ends an attack or flinch, so without this fade the zombie would stay busy
    // after the clip has run out.
    if (IsBusy() && body.HasFinishedClip()) body.FadeTo(zombie_.IdleAnim, ZombieBody::kQuickFade);
    if (IsBusy() || zombie_.IsStay) return body.Halt();
    const Input& input = zombie_.Get<Input>();
    const float right = input.Axis("Horizontal1");
    const float forward = input.Axis("Vertical1");
    right != 0 || forward != 0 ? Walk(right, forward) : Stand();
    body.MatchPace();
}

void ZombieControl::Attack() {
    ZombieBody& body = zombie_.Body();
    // A flinch is not interrupted by an attack, but the zombie halts either way.
    if (!body.Plays(zombie_.HitAnim)) body.FadeTo(zombie_.AttackAnim, ZombieBody::kSmoothFade);
    body.Halt();
}

bool ZombieControl::IsBusy() const { return zombie_.Body().PlaysAttack() || zombie_.Body().Plays(zombie_.HitAnim); }

void ZombieControl::Walk(float right, float forward) {
    constexpr float kUnitsPerSpeed = 150;
    const Vec3 stick{right, 0, forward};
    zombie_.HurryIfCommanded();
    // Full stick with MoveKoef 0.5 and Speed 0.1 gives 1 * 0.5 * 150 * 0.1 = 7.5. Off the ground
    // the velocity stays as it is, though the zombie still turns.
    if (zombie_.IsOnTerrain) zombie_.Body().SetVelocity(stick * zombie_.MoveKoef * kUnitsPerSpeed * zombie_.Speed);
    zombie_.ZombieRoot->SetRotation(LookRotation(stick));
    zombie_.Body().FadeTo(zombie_.WalkAnim, ZombieBody::kSmoothFade);
}

void ZombieControl::Stand() {
    zombie_.Body().Halt();
    zombie_.Body().FadeTo(zombie_.IdleAnim, ZombieBody::kQuickFade);
}

}  // namespace holdout
