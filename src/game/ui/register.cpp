/*
 * Adds the small general components directly, then hands the same registry to the HUD, shop,
 * menus, lobby and chat in turn.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/small_components.h"

namespace holdout {

void RegisterUi(Registry& registry) {
    registry.Add<ButtonScr, CheckOS, HideInAndroidScr, FakeScrollBar, FpsCounterScr>();
    RegisterHud(registry);
    RegisterShop(registry);
    RegisterMenus(registry);
    RegisterLobby(registry);
    RegisterChat(registry);
}

}  // namespace holdout
