/*
 * Makes the graphics types known to the registry: model recipes and materials as assets under the
 * names "models" and "materials", and the listed classes without such a name. A further graphics
 * type is added to one of these calls.
 */
#include "engine/register.h"

#include "engine/data/registry.h"
#include "engine/graphics/ambience.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/ground.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/model_recipe.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/scatter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"

namespace holdout {

void RegisterGraphics(Registry& registry) {
    registry.AddAssets<ModelRecipe>("models");
    registry.AddAssets<Material>("materials");
    registry.Add<Ambience, Camera, Ground, Light, MeshRenderer, ParticleSystem, Scatter, SpriteRenderer, WorldText>();
}

}  // namespace holdout
