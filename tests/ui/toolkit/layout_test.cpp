/*
 * Builds small canvases from scene text and checks the boxes that the layout gives them, as left,
 * top, width and height in screen pixels. A bench made without a screen size lays out at scale 1,
 * so its numbers follow straight from the scene text. Objects are changed in place between checks,
 * and the next query has to reflect the change.
 */
#include "engine/ui/text.h"
#include "tests/ui/toolkit/bench.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Layout, ThingsKeepToTheirSidesOnEveryShapeOfScreen) {
    const std::string canvas = R"(
        {name: Corner, Rect: {Right: 20, Bottom: 10, Size: [100, 50]}},
        {name: Strip, Rect: {Left: 40, Right: 40, Top: 0, Height: 20}},
        {name: Share, Rect: {AnchorMin: [.5, 0], AnchorMax: [1, .25], Inset: 10}},
        {name: Moved, position: [100, 60, 0], scale: 2, Rect: {Size: 10}})";
    // The scale is the smaller of width / 1280 and height / 720: 1.5 here, 0.8 on the square
    // screen. Corner thus starts at 2400 - 30 - 150 = 2220.
    const Bench wide(canvas, {2400, 1080});
    EXPECT_THAT(wide.Where("Corner"), ElementsAre(2220, 990, 150, 75));
    EXPECT_THAT(wide.Where("Strip"), ElementsAre(60, 0, 2280, 30));
    // A position counts upwards from the centre, but a box counts down from the top: the middle is
    // at 540 - 90 = 450, and half of 30 pixels above it is 435.
    EXPECT_THAT(wide.Where("Moved"), ElementsAre(1335, 435, 30, 30));
    EXPECT_EQ(CanvasPosition(wide.Find("Moved")), Vec3(100, 60, 0));
    const Bench square(canvas, {1024, 768});
    EXPECT_THAT(square.Where("Corner"), ElementsAre(928, 720, 80, 40));
    EXPECT_THAT(square.Where("Share"), ElementsAre(520, 584, 496, 176));
}

TEST(Layout, LinesShareWhatIsLeftAndCloseUpOverHiddenChildren) {
    Bench bench(R"(
        {name: Row, Rect: {Left: 0, Top: 0, Size: [400, fit]}, Layout: {Spacing: 10, Padding: 5}, children: [
            {name: Fixed, Rect: {Size: [70, 30]}}, {name: A}, {name: B}, {name: Free, Rect: {Floats: true, Size: 90}}]},
        {name: Grid, Rect: {Left: 0, Top: 100, Size: [250, fit]}, Layout: {Flow: Grid, Cell: 100, Spacing: 10, Align: TopLeft},
         children: [{each: 3, name: Cell$i}]})");
    EXPECT_THAT(bench.Where("Row"), ElementsAre(0, 0, 400, 40));
    // Padding, Fixed and two gaps leave 400 - 10 - 70 - 20 = 300 for A and B to halve. Once A is
    // hidden its gap goes too, which leaves B 310.
    EXPECT_THAT(bench.Where("B"), ElementsAre(245, 5, 150, 30));
    EXPECT_THAT(bench.Where("Free"), ElementsAre(155, -25, 90, 90));
    bench.Find("A").SetActive(false);
    EXPECT_THAT(bench.Where("B"), ElementsAre(85, 5, 310, 30));
    // Two cells and a gap take 210 of the 250, and a third would need 320, so Cell2 opens the
    // second row.
    EXPECT_THAT(bench.Where("Cell2"), ElementsAre(0, 210, 100, 100));
    EXPECT_THAT(bench.Where("Grid"), ElementsAre(0, 100, 250, 210));
}

TEST(Layout, TextWrapsThenShrinksAndOnlyThenIsCutOff) {
    Bench bench("{name: Label, Rect: {Size: [200, 60]}, Text: {Size: 24}}");
    auto& label = bench.First<Text>();
    const auto set = [&](const std::string& value) {
        label.Value = value;
        return label.LayOut({200, 60});
    };
    const TextLayout wrapped = set("Волна двадцать первая");
    EXPECT_EQ(wrapped.size, 24);
    EXPECT_GT(wrapped.letters.back().pen.y, wrapped.letters.front().pen.y);
    // A single long word has no place to wrap, so only a smaller size can make it fit.
    EXPECT_LT(set("Достопримечательность").size, 24);
    EXPECT_THAT(FindTextFaults(bench.GetApp()), IsEmpty());

    const TextLayout flood = set(std::string(10'000, 'W'));
    EXPECT_EQ(flood.letters.back().letter.code, U'…');
    for (const PlacedLetter& placed : flood.letters)
        EXPECT_TRUE((Box{Vec2(-1), {201, 61}}.Contains(flood.CellOf(placed).max)));
    EXPECT_THAT(FindTextFaults(bench.GetApp()), ElementsAre(HasSubstr("is cut off")));
}

TEST(Layout, AWindowGrowsWithItsTextAndHidesTheFaultsBehindIt) {
    Bench bench(R"(
        {name: A, Text: {Value: one}}, {name: B, Text: {Value: two}},
        {name: Edge, Rect: {Left: -60, Top: 0, Size: [100, 30]}, Text: {Value: three}},
        {base: Window, active: false, with: {content: [{name: Body, Rect: {Height: fit}, Text: {Value: short}}]}})");
    // A and B have no Rect and so share one place, while Edge reaches from -60 to 40.
    EXPECT_THAT(FindTextFaults(bench.GetApp()),
                ElementsAre(HasSubstr("lies on Canvas/A"), HasSubstr("off the screen")));
    bench.Find("B").SetActive(false);
    bench.Find("Edge").SetActive(false);
    bench.Find("Canvas").FindChild("Window")->SetActive(true);
    const long height = bench.Where("Frame")[3];
    bench.Find("Body").Require<Text>().Value = "one<br>two<br>three";
    EXPECT_GT(bench.Where("Frame")[3], height + 48);
    EXPECT_THAT(FindTextFaults(bench.GetApp()), IsEmpty());
}

}  // namespace
}  // namespace holdout
