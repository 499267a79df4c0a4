#pragma once

namespace holdout {

class HeroScr;

/// The ways in which a zombie hurts a hero.
enum class Harm { Bite, Bomb, BigBomb, Shot, Acid };

/// What the damage is multiplied by for this hero, with all that it wears and has cast.
float ArmourFactor(const HeroScr& hero, Harm harm);

/// A blast or a projectile reaches a hero. Only the hero's own device takes the health.
void HurtHero(HeroScr& hero, Harm harm, float damage);

}  // namespace holdout
