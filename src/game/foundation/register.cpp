/*
 * Hands four types to the registry it is given, in a single call, and keeps no state of its own.
 */
#include "game/foundation/register.h"

#include "engine/data/registry.h"
#include "game/foundation/execute_script_scr.h"
#include "game/foundation/kit/picking.h"
#include "game/foundation/mesh_combiner.h"
#include "game/foundation/set_text_value_scr.h"

namespace holdout {

void RegisterFoundation(Registry& registry) {
    registry.Add<ExecuteScriptScr, SetTextValueScr, MeshCombiner, object_index_scr>();
}

}  // namespace holdout
