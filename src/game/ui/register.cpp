#include "game/ui/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterUi(Registry& registry) {
    RegisterHud(registry);
    RegisterShop(registry);
    RegisterMenus(registry);
    RegisterLobby(registry);
    RegisterChat(registry);
}

}  // namespace holdout
