/*
 * Turns a few flags of a zombie's kind into damage factors and lists the traits, by name, for the
 * description.
 */
#include "game/world/zombies/zombie_traits.h"

namespace holdout {

// The two flags multiply, so a kind with both takes 3 * 0.2 = 0.6 of a blast. With neither, the
// factor is 1 and the damage stays as it is.
float ZombieTraits::MineDamageFactor() const {
    constexpr float kExposed = 3;
    constexpr float kArmoured = 0.2F;
    return (IsHateBarricades ? kExposed : 1) * (IsHateMines ? kArmoured : 1);
}

// A blow of 5 becomes 300 for a kind that is afraid, and stays 5 for others.
float ZombieTraits::StakeDamageFactor() const {
    constexpr float kImpaled = 60;
    return IsAfraidKolya ? kImpaled : 1;
}

// Each text is paired with the member it names. A new trait needs its own line here to become part
// of the description.
void ZombieTraits::Describe(Description<ZombieTraits>& d) {
    d.Field("MaxHp", &ZombieTraits::MaxHp);
    d.Field("Dmg", &ZombieTraits::Dmg);
    d.Field("Speed", &ZombieTraits::Speed);
    d.Field("HitPower", &ZombieTraits::HitPower);
    d.Field("DistToAttack", &ZombieTraits::DistToAttack);
    d.Field("DieIamZombieReward", &ZombieTraits::DieIamZombieReward);
    d.Field("IsBig", &ZombieTraits::IsBig);
    d.Field("IsNoEffects", &ZombieTraits::IsNoEffects);
    d.Field("IsSeeker", &ZombieTraits::IsSeeker);
    d.Field("IsDog", &ZombieTraits::IsDog);
    d.Field("IsHateBarricades", &ZombieTraits::IsHateBarricades);
    d.Field("IsHateMines", &ZombieTraits::IsHateMines);
    d.Field("IsAfraidKolya", &ZombieTraits::IsAfraidKolya);
    d.Field("IsHasInVisibleSpell", &ZombieTraits::IsHasInVisibleSpell);
    // Zero has a meaning of its own: ZombiesScr::BulletHit lets another player's copy flinch only
    // if it fires no bullets.
    d.Field("NumberBullets", &ZombieTraits::NumberBullets);
    d.Field("BulletObj", &ZombieTraits::BulletObj);
    d.Field("BulletOutPlaceTr", &ZombieTraits::BulletOutPlaceTr);
    d.Field("ShootEffectObj", &ZombieTraits::ShootEffectObj);
    d.Field("SoundOnShoot", &ZombieTraits::SoundOnShoot);
    // This and IsBoomSelfDestroy are read together: without an object the zombie is no bomber,
    // whatever the flag says.
    d.Field("BoomObj", &ZombieTraits::BoomObj);
    d.Field("BoomDistance", &ZombieTraits::BoomDistance);
    d.Field("IsBoomSelfDestroy", &ZombieTraits::IsBoomSelfDestroy);
    d.Field("BoomSound", &ZombieTraits::BoomSound);
    d.Field("SpellIdx", &ZombieTraits::SpellIdx);
    // SpellBot copies this into the running reload after each try that gets through. At 0 there is
    // no wait beyond the pause between tries.
    d.Field("SpellTime", &ZombieTraits::SpellTime);
    d.Field("Colliders", &ZombieTraits::Colliders);
    d.Field("MoveRayLenght", &ZombieTraits::MoveRayLenght);
    d.Field("obstacleMask", &ZombieTraits::obstacleMask);
    // The root is what FollowSnapshots turns, while the model's forward direction tells commanded
    // zombies which way their commander faces.
    d.Field("ZombieRoot", &ZombieTraits::ZombieRoot);
    d.Field("ZombieModel", &ZombieTraits::ZombieModel);
    d.Field("DopMaterials", &ZombieTraits::DopMaterials);
    d.Field("BloodPart", &ZombieTraits::BloodPart);
    d.Field("DieObj", &ZombieTraits::DieObj);
    d.Field("HideDie", &ZombieTraits::HideDie);
    d.Field("ZombieSounds", &ZombieTraits::ZombieSounds);
    d.Field("ZombieDieSounds", &ZombieTraits::ZombieDieSounds);
    d.Field("IdleAnim", &ZombieTraits::IdleAnim);
    d.Field("WalkAnim", &ZombieTraits::WalkAnim);
    d.Field("AttackAnim", &ZombieTraits::AttackAnim);
    d.Field("Attack2Anim", &ZombieTraits::Attack2Anim);
    d.Field("HitAnim", &ZombieTraits::HitAnim);
}

}  // namespace holdout
