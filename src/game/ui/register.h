#pragma once

namespace holdout {

class Registry;

/// Adds the components, assets and tables of this folder and the folders in it.
void RegisterUi(Registry& registry);

void RegisterHud(Registry& registry);
void RegisterShop(Registry& registry);
void RegisterMenus(Registry& registry);
void RegisterLobby(Registry& registry);
void RegisterChat(Registry& registry);

}  // namespace holdout
