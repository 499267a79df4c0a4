/*
 * Switches a level between baked daylight and night by taking lightmaps off the scenery and
 * putting them back. The static calls go through every switcher in the world, and each keeps its
 * own record of what it removed. Night also sets the sky and the sun, which day does not undo.
 */
#include "game/world/camera/lightmap_switcher.h"

#include "engine/graphics/ambience.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/light.h"

namespace holdout {
namespace {

constexpr Color kNightSky{0.007F, 0.007F, 0.007F, 1};
constexpr Color kNightVisionSky{0.39F, 0.39F, 0.39F, 1};
constexpr Color kNightVisionSun{0, 0, 1, 1};
constexpr float kNightVisionIntensity = 2;

}  // namespace

void LightmapSwitcher::SetNight(World& world, bool IsNightVision) {
    for (LightmapSwitcher& switcher : world.All<LightmapSwitcher>()) switcher.SwitchLightmapsOff();
    Light* sun = Light::Sun(world);
    // Without a sun the sky is the dark one, even when night vision is asked for.
    Ambience::Of(world).SkyColor = sun != nullptr && IsNightVision ? kNightVisionSky : kNightSky;
    if (sun == nullptr) return;
    sun->intensity = IsNightVision ? kNightVisionIntensity : 0;
    if (IsNightVision) sun->color = kNightVisionSun;
}

void LightmapSwitcher::SetDay(World& world) {
    for (LightmapSwitcher& switcher : world.All<LightmapSwitcher>()) switcher.RestoreLightmaps();
}

void LightmapSwitcher::SwitchLightmapsOff() {
    for (Drawable& scenery : All<Drawable>()) {
        // Records are appended, so a second night in a row keeps what the first one saved.
        if (scenery.IsBaked()) baked_.push_back({scenery, std::exchange(scenery.LightmapIndex, Drawable::kNoLightmap)});
    }
}

void LightmapSwitcher::RestoreLightmaps() {
    // Empties the record before restoring, so another SetDay without a night in between changes
    // nothing.
    for (const Baked& each : std::exchange(baked_, {})) {
        if (each.scenery) each.scenery->LightmapIndex = each.lightmap;
    }
}

void LightmapSwitcher::Describe(Description<LightmapSwitcher>& d) {
    // The argument arrives as text, and only the exact word "true" turns night vision on.
    d.Method("SetNight",
             [](LightmapSwitcher& self, const std::string& vision) { SetNight(self.GetWorld(), vision == "true"); });
    d.Method("SetDay", [](LightmapSwitcher& self) { SetDay(self.GetWorld()); });
}

}  // namespace holdout
