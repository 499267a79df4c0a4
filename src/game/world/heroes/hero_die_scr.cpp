/*
 * Switches a hero between an animated body and a ragdoll. Awake gathers the rigidbodies below the
 * hero and turns their simulation off; Die and StandUp then both go through SetLimp, which sets
 * the bones and the hero's own rigidbody to opposite states. Awake must have filled bones_ before
 * that, or there would be no bones to fall.
 */
#include "game/world/heroes/hero_die_scr.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/rigidbody.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

constexpr int kZombiePlayersGems = 5;
constexpr int kZombiePlayersCoins = 1;
/// Without a shove a ragdoll could stay on its feet. Per unit of a bone's height, so that the head leads.
constexpr float kTopplingSpeed = 2.2F;

void SetSimulated(Rigidbody& body, bool simulated) {
    body.IsKinematic = !simulated;
    body.UseGravity = simulated;
}

}  // namespace

void HeroDieScr::Awake() {
    for (Rigidbody* body : Self().GetComponentsInChildren<Rigidbody>(Hidden::Include)) {
        // The hero's own body is kept out of the list, because SetLimp drives it the opposite way
        // to the bones.
        if (&body->Self() == &Self()) continue;
        bones_.emplace_back(body);
        SetSimulated(*body, false);
    }
}

void HeroDieScr::Die() {
    if (Match& match = Get<Match>(); !match.IsIamHuman) {
        Get<Effects>().Show(Effect::GemGained, Position());
        match.Money.Add(Resource::Gems, kZombiePlayersGems);
        match.Money.Add(Resource::Coins, kZombiePlayersCoins);
    }
    Get<Sounds>().PlaySound2(DieSound, Overlap::Never);
    SetLimp(true);
    // The push comes after SetLimp, since a kinematic body does not respond to velocity. It points
    // backwards and grows with height: a bone 1.5 above the hero's origin gets 3.3, one level with
    // it gets none.
    for (const auto& bone : bones_)
        bone->SetVelocity(Self().Forward() * -kTopplingSpeed * (bone->Position().y - Position().y));
}

void HeroDieScr::StandUp() {
    SetLimp(false);
    Self().SetPosition(Flat(Position()));
    for (const Handle<Object>& bone : KostilTr) {
        if (bone) bone->SetLocalRotation(kNoRotation);
    }
}

void HeroDieScr::SetLimp(bool limp) {
    for (const auto& bone : bones_) SetSimulated(*bone, limp);
    SetSimulated(Require<Rigidbody>(), !limp);
    const auto& hero = Require<HeroScr>();
    hero.GetAnimator().SetEnabled(!limp);
    hero.HandsWeapons->SetActive(!limp);
}

void HeroDieScr::Describe(Description<HeroDieScr>& d) {
    d.Field("KostilTr", &HeroDieScr::KostilTr);
    d.Field("DieSound", &HeroDieScr::DieSound);
}

}  // namespace holdout
