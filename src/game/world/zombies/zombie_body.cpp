/*
 * Wraps a zombie's rigid body and animator so that callers ask for moves and clips without
 * touching either component. Connect must run before anything that moves the body, since the rigid
 * body is used without a check, whereas a missing animator turns the animation calls into no-ops.
 */
#include "game/world/zombies/zombie_body.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/uni_scrs.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombieBody::Connect() {
    rigidbody_ = &zombie_.Require<Rigidbody>();
    animator_ = zombie_.ZombieRoot->GetComponent<Animator>();
}

bool ZombieBody::Plays(std::string_view state) const {
    // An empty name never matches, so a zombie whose second attack has no clip name is not taken
    // to be attacking.
    return animator_ != nullptr && !state.empty() && UniScrs::IsCurrAnimU(*animator_, state);
}

bool ZombieBody::PlaysAttack() const { return Plays(zombie_.AttackAnim) || Plays(zombie_.Attack2Anim); }

// Without an animator the clip counts as finished, so nobody waits for an end that cannot come.
bool ZombieBody::HasFinishedClip() const { return animator_ == nullptr || UniScrs::IsAnimCompleteU(*animator_); }

int ZombieBody::StateHash() const { return animator_ != nullptr ? animator_->StateHash() : ZombiesScr::kNoAnimation; }

void ZombieBody::Play(std::string_view state) {
    if (animator_ != nullptr) UniScrs::PlayAnimU(*animator_, state, false);
}

void ZombieBody::Play(int state_hash) {
    if (animator_ != nullptr) UniScrs::PlayAnimU(*animator_, state_hash, false);
}

void ZombieBody::FadeTo(std::string_view state, float fade) {
    if (animator_ != nullptr) UniScrs::PlayAnimU(*animator_, state, true, fade);
}

void ZombieBody::MatchPace() {
    constexpr float kSlowestPace = 0.3F;
    // A MoveKoef of 0.1 still plays at 0.3, which keeps the legs of a slowed zombie moving.
    if (animator_ != nullptr) animator_->SetFloat("RunSpeed", std::max(zombie_.MoveKoef, kSlowestPace));
}

Vec3 ZombieBody::Facing() const { return zombie_.ZombieRoot->Forward(); }

void ZombieBody::SetVelocity(Vec3 velocity) { rigidbody_->SetVelocity(velocity); }

void ZombieBody::Halt() {
    // In the air the velocity is left alone, so that a halt does not stop a fall.
    if (zombie_.IsOnTerrain) rigidbody_->SetVelocity(Vec3(0));
}

void ZombieBody::Nudge(Vec3 velocity_change) { rigidbody_->AddForce(velocity_change, ForceMode::VelocityChange); }

void ZombieBody::Push(Vec3 direction, float factor) {
    constexpr float kShove = 8;
    constexpr float kRunningSpeed = 10;
    const float speed = glm::length(rigidbody_->Velocity());
    // At speed 14 the strength is 14 in the walk clip but 8 in any other clip.
    const float strength = speed > kRunningSpeed && Plays(zombie_.WalkAnim) ? speed : kShove;
    rigidbody_->AddForce(direction * strength * factor, ForceMode::Impulse);
}

}  // namespace holdout
