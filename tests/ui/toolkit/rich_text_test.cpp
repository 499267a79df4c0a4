/*
 * Feeds markup to the parser and checks the letters that come out, their colours and the links
 * found under a point. Broken input must neither fail nor leave stray tags on the screen, so most
 * parser cases here are malformed on purpose.
 */
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "tests/ui/toolkit/bench.h"

namespace holdout {
namespace {

const Theme& ShippedTheme() { return ShippedContent().Table<Theme>(); }

TEST(RichText, ShowsSomethingHarmlessWhateverItIsGiven) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<u>Ann:</u> hi<br>there", "Ann: hi\nthere"},
        {"<color=yellow>5</color=yellow> <sprite=12>", "5 ❤"},
        {"</color></u></link>a<color=nonsense>b", "ab"},
        {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 <b>and</b> 3 > 2 <"},
        {"a<sprite=24><sprite=-1><sprite=99999999999><sprite>b", "ab"},
        {"a\xFF b\xD0", "a� b�"},
        {"a\tb\x01", "ab"},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(RichText::Parse(markup, ShippedTheme()).Plain(ShippedTheme()), plain) << markup;
    }
}

TEST(RichText, ColoursNestAndNeedNotBeClosed) {
    std::vector<std::optional<Color>> colors;
    for (const Letter& letter : RichText::Parse("a<color=red>b<color=#3972F6>c</color>d", ShippedTheme()).letters) {
        colors.push_back(letter.color);
    }
    const Color red = ShippedTheme().TextColors.at("red");
    // Closing the inner colour returns to the enclosing red, not to no colour, and the red that is
    // never closed lasts to the end.
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, Color::Hex(0x3972F6), red));
}

TEST(RichText, ALinkIsHitOnlyOnItsOwnLetters) {
    const Bench bench(R"({Rect: {Left: 0, Top: 0, Size: [600, 40]}, name: Line,
                          Text: {Align: Left, Value: '<link="https://a.org/?x=1">Privacy</link> and more words'}})");
    EXPECT_EQ(bench.First<Text>().LinkAt({30, 20}), "https://a.org/?x=1");
    EXPECT_EQ(bench.First<Text>().LinkAt({160, 20}), std::nullopt);
    // This point is under the link's letters but below the 40 units of the box.
    EXPECT_EQ(bench.First<Text>().LinkAt({30, 70}), std::nullopt);
}

}  // namespace
}  // namespace holdout
