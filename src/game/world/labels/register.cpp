/*
 * Registers the label components in two calls, the second for the factory labels and the resources
 * panel. The calls only add types to the registry; `RegisterWorld` runs this among the other
 * groups.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/labels/factory_header_scr.h"
#include "game/world/labels/health_labels.h"
#include "game/world/labels/hp_rectangle_scr.h"
#include "game/world/labels/resources_scr.h"
#include "game/world/labels/world_label.h"
#include "game/world/labels/zomb_health_bar_scr.h"

namespace holdout {

void RegisterLabels(Registry& registry) {
    registry.Add<HeroNickHeaderScr, HeroHpHeaderScr, ItemHeaderScr, ZombieHpHeaderScr, HpRectangleScr, HpInObjectScr,
                 ZombHealthBarScr>();
    registry.Add<FactoryHeaderScr, FactoryGUIScr, ResourcesScr>();
}

}  // namespace holdout
