#pragma once

namespace holdout {

class Registry;

/// Adds the components, assets and tables of this folder and the folders in it.
void RegisterNet(Registry& registry);

}  // namespace holdout
