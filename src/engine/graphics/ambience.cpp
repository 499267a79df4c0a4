/*
 * Lists the atmosphere's fields by name and finds the ambience that sets a world's mood, or makes
 * one where there is none.
 */
#include "engine/graphics/ambience.h"

namespace holdout {

void Atmosphere::Describe(Description<Atmosphere>& d) {
    d.Field("SkyColor", &Atmosphere::SkyColor);
    d.Field("GroundTint", &Atmosphere::GroundTint);
    d.Field("NightColor", &Atmosphere::NightColor);
    d.Field("FogColor", &Atmosphere::FogColor);
    d.Field("FogStart", &Atmosphere::FogStart);
    d.Field("FogEnd", &Atmosphere::FogEnd);
    d.Field("Vignette", &Atmosphere::Vignette);
    d.Field("SkyTop", &Atmosphere::SkyTop);
    d.Field("Horizon", &Atmosphere::Horizon);
    d.Field("SkyBottom", &Atmosphere::SkyBottom);
    d.Field("Afterglow", &Atmosphere::Afterglow);
    d.Field("Stars", &Atmosphere::Stars);
}

Ambience* Ambience::Newest(World& world) {
    Ambience* newest = nullptr;
    // All hands them out from oldest to newest, so the last one seen is kept.
    for (Ambience& ambience : world.All<Ambience>()) newest = &ambience;
    return newest;
}

Atmosphere& Ambience::Of(World& world) {
    Ambience* newest = Newest(world);
    // This may add an object to the world. Code that only wants to look should call Newest and be
    // ready for null.
    return (newest != nullptr ? *newest : world.Create("Ambience").AddComponent<Ambience>()).atmosphere;
}

}  // namespace holdout
