/*
 * Adds the camera, scenery, lighting and authoring components to the registry in a single call; a
 * new component in these headers needs its type added to the list.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/camera/authoring_data.h"
#include "game/world/camera/camera_move.h"
#include "game/world/camera/decorations.h"
#include "game/world/camera/lightmap_switcher.h"
#include "game/world/camera/obstacle_fadeout_script.h"

namespace holdout {

void RegisterCamera(Registry& registry) {
    registry.Add<CameraMove, ObstacleFadeoutScript, LightmapSwitcher, ChristmasTreeScr, EmissionEffectScr, AnimEnd,
                 MoveToObject, RagdollPart, SaveTransformScr, GaTerrainScr>();
}

}  // namespace holdout
