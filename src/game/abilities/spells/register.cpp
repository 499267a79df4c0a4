/*
 * Registers the spell bar and the spell object as components, so that the registry knows both
 * types.
 */
#include "game/abilities/register.h"

#include "engine/data/registry.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spells_scr.h"

namespace holdout {

void RegisterSpells(Registry& registry) { registry.Add<SpellsScr, SpellObjectScr>(); }

}  // namespace holdout
