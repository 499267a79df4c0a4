#pragma once

#include "game/state/index/spell.h"

namespace holdout {

class HeroScr;

/// Sets off a head's spell at a hero, the local one or a replica. Does nothing for any other number.
void PerformHeadSpell(HeroScr& hero, Spell spell);
/// Whether it is a head's spell that the other players get to see.
constexpr bool IsSharedHeadSpell(Spell spell) { return IsHeadSpell(spell) && spell != Spell::MasonHead; }

}  // namespace holdout
