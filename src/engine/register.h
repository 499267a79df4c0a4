#pragma once

namespace holdout {

class Registry;

/// Adds the components, assets and tables of this folder and the folders in it.
void RegisterEngine(Registry& registry);

void RegisterPhysics(Registry& registry);
void RegisterNavigation(Registry& registry);
void RegisterAnimation(Registry& registry);
void RegisterGraphics(Registry& registry);
void RegisterInterface(Registry& registry);
void RegisterAudio(Registry& registry);

}  // namespace holdout
