#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/hud/defeat_wind_scr.h"

namespace holdout {

void RegisterHud(Registry& registry) { registry.Add<DefeatWindScr>(); }

}  // namespace holdout
