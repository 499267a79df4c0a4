/*
 * Covers what is thrown, shot or dropped. Charges get a push and a fuse that ends in BlastCharge.
 * Bolts are aimed once by Launch, which stores the course in TargetV3, and then moved by Fly, so
 * Launch has to run first. Fireballs and bombs end in Burst, while Pierce leaves the bolt flying
 * on to further zombies.
 */
#include "engine/physics/rigidbody.h"
#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/effects.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout::SpellEffects {
namespace {

constexpr float kFarThrow = 100;
constexpr float kShortThrow = 20;
constexpr float kBlastReach = 400;
constexpr float kWideBlastReach = 600;
constexpr ByLevel<float> kChargeReach{kBlastReach, kBlastReach, kBlastReach, kWideBlastReach, kWideBlastReach};

// A missing caster counts as not wearing the head, so the damage stays at its plain value.
bool CasterWears(const SpellObjectScr& spell, Head head) {
    const HeroScr* hero = spell.Caster();
    return hero != nullptr && hero->Wears(head);
}

void Throw(const SpellObjectScr& spell, float strength) {
    // Without throw power the object gets no push and starts from where it was created.
    if (spell.ThrowPower <= 0) return;
    // The angle turns about the vertical, so the push is horizontal. A ThrowPower of 0.5 with
    // kFarThrow gives a force of 50.
    spell.Require<Rigidbody>().AddForce(AngleAxis(spell.AngleThrower, kUp) * kForward * spell.ThrowPower * strength);
}

void ThrowCharge(SpellObjectScr& spell, float strength, float fuse_seconds) {
    Throw(spell, strength);
    // Reads the same table as BlastCharge, so the reach shown is the reach that will be hit.
    spell.ShowReach(spell.AtLevel(kChargeReach));
    spell.After(fuse_seconds, [&spell] { BlastCharge(spell); });
}

void Detonate(SpellObjectScr& spell, float reach, float damage) {
    constexpr float kWideBlastScale = 1.5F;
    // Reaches above kBlastReach enlarge the object by half: charges from level 4 on, and the light
    // charge at every level.
    if (reach > kBlastReach) spell.Self().SetLocalScale(spell.Self().LocalScale() * kWideBlastScale);
    BlastAround(spell, reach, damage);
    spell.Get<Effects>().Explode(spell.Position());
    // Destroyed last, because the blast and the explosion still need the spell's position.
    spell.Destroy(spell.Self());
}

void Burst(SpellObjectScr& spell, float damage) {
    spell.Instantiate(spell.BoomObj, spell.Position(), kNoRotation);
    BlastAround(spell, kBlastReach, damage);
    spell.Destroy(spell.Self());
}

}  // namespace

void ThrowGrenade(SpellObjectScr& spell) {
    constexpr float kFuseSeconds = 2;
    ThrowCharge(spell, kFarThrow, kFuseSeconds);
}

void ThrowLure(SpellObjectScr& spell) {
    constexpr float kFuseSeconds = 5;
    ThrowCharge(spell, kShortThrow, kFuseSeconds);
}

void ThrowMagnet(SpellObjectScr& spell) {
    constexpr float kArmingSeconds = 2;
    constexpr float kReachSquared = 400;
    Throw(spell, kFarThrow);
    spell.Every(kArmingSeconds, 1, [&spell] {
        spell.Self().Child(0).SetActive(true);
        spell.Require<Rigidbody>().IsKinematic = true;  // Or the zombies that it pulls would kick it away.
        HurtAround(spell, kReachSquared, spell.AtLevel<float>({1, 1, 1, 1, 2}));
    });
    // Counted from the throw, so arming uses up part of it: of 10 seconds, 8 remain for the pull.
    spell.DestroyAfter(spell.AtLevel<float>({10, 10, 15, 15, 15}));
}

void BlastCharge(SpellObjectScr& spell) {
    const auto damage = spell.AtLevel<float>({60, 60, 120, 120, 120});
    // With the pineapple head a level 3 charge does 240 instead of 120.
    Detonate(spell, spell.AtLevel(kChargeReach), CasterWears(spell, Head::Pineapple) ? 2 * damage : damage);
}

void BlastLightCharge(SpellObjectScr& spell) {
    Detonate(spell, kWideBlastReach, spell.AtLevel<float>({15, 15, 30, 30, 30}));
}

void Launch(SpellObjectScr& spell) {
    constexpr float kFlightSeconds = 3;
    constexpr float kReach = 1000;
    // An offset, not a place: Fly adds it to the current position each frame, so the goal moves
    // ahead of the bolt and DestroyAfter is what ends the flight.
    spell.TargetV3 = Vec3(spell.RotV3.x, spell.Position().y, spell.RotV3.z) * kReach;
    spell.Self().SetRotation(LookRotation(Normalized(Flat(spell.RotV3))));
    spell.DestroyAfter(kFlightSeconds);
}

/// The bolt begins far behind the hero, and flies through the place where the hero stood.
void LaunchBolt(SpellObjectScr& spell) {
    // Has to precede Launch, which takes both course and rotation from RotV3.
    if (spell.HeroObj) spell.RotV3 = spell.HeroObj->Position() - spell.Position();
    Launch(spell);
}

void Fly(SpellObjectScr& spell) {
    if (!spell.HeroObj) return;
    const Vec3 from = spell.Position();
    spell.Self().SetPosition(MoveTowards(from, from + spell.TargetV3, SpellObjectScr::kSpeed * kFrameTime));
}

void Pierce(SpellObjectScr& spell, ZombiesScr& zombie) {
    constexpr int kFreezeFrames = 300;
    // Health and freezing change where the zombie is simulated, but BulletHit below runs on every
    // device and even for a zombie that is not hittable.
    if (zombie.IsSimulatedHere() && zombie.IsHittable()) {
        zombie.Hp -= spell.AtLevel<float>({15, 15, 22.5F, 33.75F, 33.75F});
        if (spell.IsTopLevel()) zombie.TimeFreeze = kFreezeFrames;
    }
    zombie.BulletHit();
}

// The zombie merely sets it off; the damage goes to whatever is in the blast. With the wizard
// head, level 4 does 22.5 * 4 = 90.
void BurstFireball(SpellObjectScr& spell, ZombiesScr& /*zombie*/) {
    constexpr float kWizardFactor = 4;
    const auto damage = spell.AtLevel<float>({10, 15, 15, 22.5F, 22.5F});
    Burst(spell, CasterWears(spell, Head::Wizard) ? kWizardFactor * damage : damage);
}

void DropBomb(SpellObjectScr& spell) {
    constexpr float kFallSpeed = 30;
    constexpr float kImpactHeight = -0.2F;
    spell.Self().SetPosition(spell.Position() - kUp * kFallSpeed * kFrameTime);
    // Called again and again while the bomb falls; the first position below -0.2 sets it off, and
    // Burst then destroys it.
    if (spell.Position().y >= kImpactHeight) return;
    spell.Get<Sounds>().PlaySound2(Sound::Explosion, Overlap::Allowed);
    Burst(spell, spell.AtLevel<float>({55, 55, 55, 55, 110}));
}

}  // namespace holdout::SpellEffects
