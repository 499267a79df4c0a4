#pragma once

#include <optional>

#include "desktop/render/ground_drawer.h"
#include "desktop/render/shadow_map.h"

namespace holdout {

/// Draws a stage into the bound framebuffer, which has a depth buffer, pass by pass.
class WorldDrawer {
public:
    /// Without a shadow map, scenery has its baked shadows and all else a soft patch.
    void DrawWorld(App& app, const Stage& stage, Lighting lighting, bool shadow_map);
    /// Only the models, on nothing.
    void DrawAlone(const Stage& stage, const Lighting& lighting);
    /// Makes the ground's painting, which the first stage with a ground would otherwise wait for.
    void PrepareGround();

private:
    void Begin();
    void DrawSky(const Lighting& lighting);
    void DrawOpaque(const Stage& stage, const Lighting& lighting);
    void DrawSeeThrough(const Stage& stage, const Lighting& lighting);
    static void BeginBlending();
    static void EndBlending();

    Shaders shaders_;
    SolidDrawer solids_;
    QuadDrawer quads_{shaders_};
    std::optional<GroundDrawer> ground_;
    std::optional<ShadowMap> shadows_;
};

}  // namespace holdout
