#include "game/foundation/register.h"

#include "engine/data/registry.h"
#include "game/foundation/kit/picking.h"
#include "game/foundation/mesh_combiner.h"

namespace holdout {

void RegisterFoundation(Registry& registry) { registry.Add<MeshCombiner, BoxCollider2D, Rigidbody2D, object_index_scr>(); }

}  // namespace holdout
