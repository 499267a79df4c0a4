#pragma once

#include "game/state/index/spell.h"

namespace holdout {

class HeroScr;

/// Sets off one of the heads' spells at a hero, the local one or a replica.
void PerformHeadSpell(HeroScr& hero, Spell spell);

}  // namespace holdout
