/*
 * Renders benches off screen and reads single pixels back, so that layout, masks, fills and the
 * atlas are tested through the final picture. The picture is 1280 by 720, where one layout unit is
 * one pixel.
 */
#include "desktop/render/renderer.h"
#include "desktop/window/offscreen_context.h"
#include "engine/ui/image.h"
#include "tests/ui/toolkit/bench.h"

namespace holdout {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class Painting : public testing::Test {
protected:
    Pixels Shot(const Bench& bench) { return renderer_.Capture(bench.GetApp(), 1280, 720); }

private:
    // Members are built in this order and destroyed in reverse, so the context exists for the
    // renderer's whole life.
    OffscreenContext context_;
    Renderer renderer_{Quality::Cheap};
};

TEST_F(Painting, ThingsAreDrawnWhereTheLayoutPutsThemAndMasksCutThem) {
    const Bench bench(R"(
        {name: Back, Image: {Color: 0000FF}},
        {name: Bar, Rect: {Left: 100, Top: 100, Size: [200, 40]}, Mask: {Padding: [0, 0, 50, 0]}, Image: {Color: FF0000}},
        {name: Clock, Rect: {Size: 200}, Image: {Sprite: {fill: FF0000, radius: 999}, Radial: true, Fill: .25}},
        {name: Letter, Rect: {Left: 0, Bottom: 0, Size: 200}, Text: {Value: <color=#FF0000>I, Size: 200}})");
    const Pixels shot = Shot(bench);
    const std::vector<std::tuple<int, int, Rgba>> expected{
        {102, 102, kRed},  {247, 137, kRed},  {253, 120, kBlue}, {97, 120, kBlue}, {600, 320, kRed},
        {680, 320, kBlue}, {600, 400, kBlue}, {548, 268, kBlue}, {98, 620, kRed},  {30, 620, kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(shot.At(x, y), color) << x << ", " << y;
}

TEST_F(Painting, AFullAtlasStartsAfreshWithoutAWrongPicture) {
    const Bench bench("{name: Back, Image: {Color: 0000FF}}, {name: Icon, Rect: {Size: 500}, Image: {Sprite: 🔥}}");
    const Pixels first = Shot(bench);
    EXPECT_NE(first.At(640, 420), kBlue);
    // This is a reference into the scene, so each assignment below changes what the next shot
    // draws. All shots share the fixture's renderer, and its atlas fills up from one to the next.
    Sprite& sprite = bench.Find("Icon").Require<Image>().Sprite;
    for (char32_t emoji = U'😀'; emoji < U'😀' + 14; ++emoji) {
        sprite = Sprite::FromEmoji(emoji);
        EXPECT_NE(Shot(bench).At(640, 360), kBlue);
    }
    sprite = Sprite::FromEmoji(U'🔥');
    EXPECT_EQ(Shot(bench).At(640, 420), first.At(640, 420));
}

}  // namespace
}  // namespace holdout
