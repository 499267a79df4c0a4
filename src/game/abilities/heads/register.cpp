/*
 * Adds the head abilities' component types to the registry in two calls; a new head component has
 * to be listed in one of them to be registered along with the rest.
 */
#include "game/abilities/register.h"

#include "engine/data/registry.h"
#include "game/abilities/heads/area_head_spells.h"
#include "game/abilities/heads/goblin_marauder_head_spell.h"
#include "game/abilities/heads/head_archer_scr.h"
#include "game/abilities/heads/mine_head_script.h"
#include "game/abilities/heads/reptile_head_spell.h"
#include "game/abilities/heads/skin_spells.h"

namespace holdout {

void RegisterHeads(Registry& registry) {
    registry.Add<DemonHeadSpell, EyeHeadSpell, GoblinMarauderHeadSpell, ReptileHeadSpell, BoarHeadSpell>();
    registry.Add<FlyAgaricHeadSpell, PirateHeadSpell, VikingHeadSpell, MineHeadScript, HeadArcherScr>();
}

}  // namespace holdout
