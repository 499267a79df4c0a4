/*
 * Builds the registry by passing one object through the register functions of the engine and of
 * the game's modules, and then adding two types of the core itself.
 */
#include "game/core/register.h"

#include "engine/register.h"
#include "game/abilities/register.h"
#include "game/core/common_on_screen_control.h"
#include "game/core/general_scr.h"
#include "game/foundation/register.h"
#include "game/net/register.h"
#include "game/services/register.h"
#include "game/state/register.h"
#include "game/ui/register.h"
#include "game/world/register.h"

namespace holdout {

Registry GameRegistry() {
    Registry registry;
    RegisterEngine(registry);
    RegisterFoundation(registry);
    RegisterNet(registry);
    RegisterState(registry);
    RegisterWorld(registry);
    RegisterAbilities(registry);
    RegisterServices(registry);
    RegisterUi(registry);
    // These two are added by hand; a further core type has to join them here before data can name
    // it.
    registry.Add<GeneralScr, CommonOnScreenControl>();
    return registry;
}

}  // namespace holdout
