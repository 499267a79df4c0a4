/*
 * Draws a level, single models and portraits without a window and judges the pixels read back. The
 * fixture places props in Level100, projects a world point through the main camera and captures a
 * frame, so a test can compare the same spot before and after a change. Those tests run once for
 * Rich and once for Cheap quality. The tests after them make their own context and renderers, and
 * there too the context has to come first.
 */
#include "desktop/render/renderer.h"

#include <epoxy/gl.h>

#include "desktop/render/render_target.h"
#include "desktop/window/offscreen_context.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "game/world/camera/lightmap_switcher.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

constexpr glm::ivec2 kScreen{640, 360};

class Rendering : public ::testing::TestWithParam<Quality> {
protected:
    Rendering() {
        // The interface is hidden, as it could cover the pixels that the tests measure.
        game_.Find("Canvas").SetActive(false);
        game_.StepSeconds(1);
    }
    // Runs while the context member still exists, so an OpenGL error left behind by the test body
    // is caught here.
    ~Rendering() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // The object belongs to the world; the returned reference is for changing the prop afterwards.
    MeshRenderer& Place(std::string_view line, Vec3 position) {
        Object& object = game_.GetWorld().Create("Prop");
        object.SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.SetModel(FindModel(ShippedContent(), line));
        return mesh;
    }

    // Each call draws a whole new frame, so it shows the changes made since the last one. The
    // point has to be in view, as its projection is used as a pixel position unchecked.
    Rgba ColorAt(Vec3 point) {
        const Vec3 pixel = Camera::Main(game_.GetWorld())->WorldToScreen(point);
        return renderer_.Capture(game_.GetApp(), kScreen.x, kScreen.y)
            .At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The order of these members matters: the context is made before the renderer that needs it,
    // and destroyed after it.
    OffscreenContext context_;
    TestGame game_{{.scene = "Level100", .screen = kScreen}};
    Renderer renderer_{GetParam()};
};

constexpr Vec3 kSpot{16, 0, -14};

TEST_P(Rendering, AModelShowsWhereTheCameraSaysAndCanBeSeenThrough) {
    const Rgba ground = ColorAt(kSpot);
    MeshRenderer& box = Place("slab 4 0000FF glow", kSpot);
    EXPECT_LT(ColorAt(kSpot).r, 10);
    box.OwnMaterial().Tint.a = 0.5F;
    // The box has no red of its own, so at half opacity half of the ground's red is left: 120
    // would become about 60, give or take 12.
    EXPECT_NEAR(ColorAt(kSpot).r, ground.r / 2.0, 12);
    box.SetModel(FindModel(ShippedContent(), "slab 4 FF0000 glow"));
    EXPECT_LT(ColorAt(kSpot).b, ground.b) << "the old mesh is not drawn for the new model";
}

TEST_P(Rendering, SceneryShadesTheGroundAndOnlyLampsLightTheNight) {
    const Vec3 sunny = kSpot - kForward * 12.0F;
    // Stands 20 units from the spot towards the sun, so that its shadow falls on the spot, while
    // the sunny point 12 units away stays lit.
    Place("slab 8 1 8", kSpot - Light::Sun(game_.GetWorld())->Self().Forward() * 20.0F).LightmapIndex = 0;
    const int day = ColorAt(sunny).g;
    EXPECT_LT(ColorAt(kSpot).g, day * 3 / 4);

    // Passing false does not mean day: after this call the ground must have less than a third of
    // its daytime green.
    LightmapSwitcher::SetNight(game_.GetWorld(), false);
    const int night = ColorAt(sunny).g;
    EXPECT_LT(night, day / 3);
    Place("group", sunny + kUp * 5.0F).Self().AddComponent<Light>();
    EXPECT_GT(ColorAt(sunny).g, night * 2);
}

TEST_P(Rendering, ALampLightsAModelThatItReachesOnlyAtOneEnd) {
    LightmapSwitcher::SetNight(game_.GetWorld(), false);
    // The lamp is out of reach of each slab's middle; the second is short, and made long by its scale.
    struct Slab {
        std::string_view line;
        Vec3 scale;
        Vec3 middle;
    };
    // Both slabs are 24 long (3 times 8 for the second), so a point 10 from the middle is still on
    // them. The lamp hangs 2 above that point with a range of 7: it reaches the end but not the
    // middle. Choosing lamps by the distance to the middle, or by the size before scaling, would
    // leave the end dark.
    for (const Slab& slab :
         {Slab{"slab 24 1 2", Vec3(1), kSpot}, Slab{"slab 3 1 2", {8, 1, 1}, kSpot - kForward * 9.0F}}) {
        Place(slab.line, slab.middle).Self().SetScale(slab.scale);
        const Vec3 end = slab.middle + kRight * 10.0F + kUp;
        const int dark = ColorAt(end).g;
        Object& lamp = game_.GetWorld().Create("Lamp");
        lamp.SetPosition(end + kUp * 2.0F);
        lamp.AddComponent<Light>().range = 7;
        EXPECT_GT(ColorAt(end).g, dark + 20) << slab.line;
    }
}

TEST_P(Rendering, APieceThatReachesIntoTheViewFromFarOutsideIsDrawn) {
    // Each slab is long by its scale, and stretches from just behind the spot to far beyond the screen's edge.
    struct Slab {
        Quat turn;
        Vec3 toward;
    };
    for (const Slab& slab :
         {Slab{kNoRotation, kRight}, Slab{Euler(0, 90, 0), kRight}, Slab{Euler(0, 90, 0), kForward}}) {
        const Rgba ground = ColorAt(kSpot);
        // A slab of 4 scaled by 80 is 320 long, 160 to each side. With its middle 158 away it
        // reaches 2 units past the spot.
        const Vec3 middle = kSpot + slab.toward * 158.0F;
        const Vec3 pixel = Camera::Main(game_.GetWorld())->WorldToScreen(middle);
        // If the middle were on the screen, the test would prove nothing about pieces seen from
        // outside.
        ASSERT_FALSE(pixel.x >= 0 && pixel.x < kScreen.x && pixel.y >= 0 && pixel.y < kScreen.y);
        MeshRenderer& long_slab = Place("slab 4 0000FF glow", middle);
        long_slab.Self().SetRotation(slab.turn);
        // A quarter turn about the vertical swaps the slab's own X and Z in the world. So the
        // unturned slab going right and the turned one going forward are stretched in X, and the
        // turned one going right in Z.
        const bool lies_along = (slab.turn == kNoRotation) == (slab.toward == kRight);
        long_slab.Self().SetScale(lies_along ? Vec3(80, 1, 1) : Vec3(1, 1, 80));
        EXPECT_LT(ColorAt(kSpot).r, ground.r / 2) << slab.toward.x << " " << slab.toward.z;
        // Hidden, so that the next round measures bare ground.
        long_slab.Self().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Qualities, Rendering, ::testing::Values(Quality::Rich, Quality::Cheap));

TEST(Thumbnails, FillTheirSquareOnAClearGround) {
    const OffscreenContext context;
    Renderer renderer(Quality::Cheap);
    for (const Thumbnail& subject : {Thumbnail{"Coin .01"}, Thumbnail{"Keep"}, Thumbnail{"Hero1Obj", true}}) {
        const Pixels picture = renderer.Portray(ShippedContent(), subject, 64);
        // More than 819 of the 4096 pixels must be fully opaque, so the subject is not lost in its
        // square.
        EXPECT_GT(std::ranges::count(picture.data, 255, &Rgba::a), 64 * 64 / 5) << subject.name;
        for (int i = 0; i < 64; ++i) {
            // The four alphas add up to 0 only if all are 0, so an empty border shows that the
            // subject is not cut off at an edge.
            ASSERT_EQ(picture.At(i, 0).a + picture.At(i, 63).a + picture.At(0, i).a + picture.At(63, i).a, 0)
                << subject.name;
        }
    }
    EXPECT_TRUE(renderer.Portray(ShippedContent(), {"NoSuchModel"}, 64).IsEmpty());
}

/// Warming up between pictures leaves nothing behind that shows: a level drawn into the framebuffer that was bound,
/// and a portrait, come out as without it.
TEST(WarmingUp, EndsAndChangesNoPicture) {
    const OffscreenContext context;
    TestGame game({.scene = "Level100", .screen = kScreen});
    game.StepSeconds(1);
    // This renderer is never warmed up and supplies the pictures to compare with.
    Renderer cold(Quality::Cheap);
    Renderer warm(Quality::Cheap);
    const Pixels unwarmed = cold.Capture(game.GetApp(), kScreen.x, kScreen.y);
    const RenderTarget target(kScreen, 0);
    target.Bind();
    int pieces = 0;
    while (warm.WarmUp(ShippedContent())) ASSERT_LT(++pieces, 100);
    EXPECT_GT(pieces, 0);
    // The target is not bound again on purpose: the picture lands in it only if warming up has put
    // the earlier binding back. The game is not stepped between the two pictures, so they must
    // match pixel for pixel.
    warm.Draw(game.GetApp(), kScreen.x, kScreen.y);
    EXPECT_EQ(target.Read().data, unwarmed.data);
    const Thumbnail hero{"Hero1Obj", true};
    EXPECT_EQ(warm.Portray(ShippedContent(), hero, 64).data, cold.Portray(ShippedContent(), hero, 64).data);
}

}  // namespace
}  // namespace holdout
