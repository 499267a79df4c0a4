#pragma once

namespace holdout {

class SpellObjectScr;
class ZombiesScr;

/// What each spell does, by family; every family has a file of its own. They run on every device of the room.
namespace SpellEffects {

// Buffs: timed states of a hero.
void Sprint(SpellObjectScr& spell);
void Thorns(SpellObjectScr& spell);
void Vest(SpellObjectScr& spell);
void KeenSight(SpellObjectScr& spell);
void HeavyRounds(SpellObjectScr& spell);
void FrostRounds(SpellObjectScr& spell);
void Frenzy(SpellObjectScr& spell);
void ForceField(SpellObjectScr& spell);
void LifeSteal(SpellObjectScr& spell);
void Vanish(SpellObjectScr& spell);
void BlastRounds(SpellObjectScr& spell);

// Support: health, supplies and shelter.
void Resupply(SpellObjectScr& spell);
void FirstAid(SpellObjectScr& spell);
void Revive(SpellObjectScr& spell);
void Refresh(SpellObjectScr& spell);
void BarkBrew(SpellObjectScr& spell);
void RaiseWard(SpellObjectScr& spell);
void HoldWard(SpellObjectScr& spell);

// Income.
void Payday(SpellObjectScr& spell);
void Forage(SpellObjectScr& spell);

// Buildings: mended, upgraded, summoned or given away.
void Repair(SpellObjectScr& spell);
void Reinforce(SpellObjectScr& spell);
void Overhaul(SpellObjectScr& spell);
void BetterMines(SpellObjectScr& spell);
void SummonSentry(SpellObjectScr& spell);
void SummonSnowman(SpellObjectScr& spell);
void SummonCauldron(SpellObjectScr& spell);
void OfferStakes(SpellObjectScr& spell);
void OfferMine(SpellObjectScr& spell);

// Strikes: they hurt the zombies around the caster.
void Shockwave(SpellObjectScr& spell);
void Blizzard(SpellObjectScr& spell);
void PoisonCloud(SpellObjectScr& spell);
void BloodStrike(SpellObjectScr& spell);
void ChainLightning(SpellObjectScr& spell);

// Projectiles: thrown, flying or falling.
void ThrowGrenade(SpellObjectScr& spell);
void ThrowLure(SpellObjectScr& spell);
void ThrowMagnet(SpellObjectScr& spell);
void BlastCharge(SpellObjectScr& spell);
/// A wide and weak blast, which a template's animation may set off by name.
void BlastLightCharge(SpellObjectScr& spell);
void Launch(SpellObjectScr& spell);
void LaunchBolt(SpellObjectScr& spell);
void Fly(SpellObjectScr& spell);
void Pierce(SpellObjectScr& spell, ZombiesScr& zombie);
void BurstFireball(SpellObjectScr& spell, ZombiesScr& zombie);
void DropBomb(SpellObjectScr& spell);

}  // namespace SpellEffects
}  // namespace holdout
