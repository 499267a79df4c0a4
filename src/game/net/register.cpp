/*
 * Adds the two network components, NetworkCore and MarveskNetwork, to the registry in one call.
 */
#include "game/net/register.h"

#include "engine/data/registry.h"
#include "game/net/marvesk_network.h"
#include "game/net/network_core.h"

namespace holdout {

void RegisterNet(Registry& registry) { registry.Add<NetworkCore, MarveskNetwork>(); }

}  // namespace holdout
