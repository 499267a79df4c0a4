/*
 * Builds small contents from in-memory source files and checks what texts and catalogue tables
 * read from them. Each test passes its files to ContentOf, which pairs them with a registry
 * holding just the catalogue table and the check of the texts. A test then either runs an App on
 * the content and reads through it, or looks at the problems the content reports.
 */
#include "game/state/texts.h"

#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "game/state/catalogue.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

using testing::HasSubstr;

Content ContentOf(std::vector<SourceFile> files) {
    Registry registry;
    registry.AddTable<Catalogue>("catalogue");
    registry.AddCheck(Texts::Check);
    return {std::move(registry), std::move(files)};
}

TEST(Texts, FollowTheDeviceAndFallBackToEnglish) {
    // The Russian val2 is present but empty and [PtBR] has none, so both ways of lacking a
    // translation must end at the English text.
    const Content content = ContentOf({{"texts/a.ini", "[En]\nval1=One\nval2=Two {0}!\n[Ru]\nval1=Один\nval2=\n"},
                                       {"texts/b.ini", "[PtBR]\nval1=Um\n"}});
    App app(content, 1, nullptr);
    DeviceFacts facts;
    app.Provide<DeviceFacts>(facts);
    auto& texts = app.Get<Texts>();
    for (const auto& [language, one] : {std::pair{"de", "One"}, {"pt", "Um"}, {"ru", "Один"}}) {
        facts.language = language;
        EXPECT_EQ(texts.GetText(1), one);
        EXPECT_EQ(texts.Format(TextId{2}, "more"), "Two more!");
        EXPECT_EQ(texts.GetText(3), "");
    }
    // The device still says "ru" from the last turn of the loop, so English can only come from
    // this override.
    texts.testLanguage = TestLanguage::English;
    EXPECT_EQ(texts.GetText(1), "One");
}

TEST(Texts, TheContentCheckFindsMissingAndRepeatedOnes) {
    // Text 10 is given twice in English and is absent from [PtBR]; the catalogue refers to it and
    // to text 1, which no file has.
    const Content content = ContentOf({{"texts/a.ini", "[En]\nval10=A\n[Ru]\nval10=A\n"},
                                       {"texts/b.ini", "[En]\nval10=B\n"},
                                       {"catalogue/c.yaml", "Heads: {3: {TitleVal: 10, DescrVal: 1}}"}});
    EXPECT_THAT(content.Problems(), testing::Contains(HasSubstr("not in [PtBR]")));
    EXPECT_THAT(content.Problems(), testing::Contains(HasSubstr("texts/b.ini:2")));
    EXPECT_THAT(content.Problems(), testing::Contains(testing::EndsWith("there is no text val1")));
    EXPECT_THAT(content.Problems(), testing::Not(testing::Contains(HasSubstr("no text val10"))));
}

TEST(Catalogue, JoinsItsFilesAndReadsEmptyOutsideItsTables) {
    const Content content =
        ContentOf({{"catalogue/a.yaml", "SpellTimeReload: {0: 30}"}, {"catalogue/b.yaml", "SpellTimeReload: {38: 2}"}});
    for (int game = 0; game < 2; ++game) {
        App app(content, 1, nullptr);
        const auto& reloads = app.Get<Catalogue>().SpellTimeReload;
        // 30 seconds are 1800 frames at 60 a second; converting the shared table again for the
        // second game would give 108000.
        EXPECT_EQ(reloads[Spell::Shockwave], 1800) << "turned into frames once for each game";
        EXPECT_EQ(reloads[Spell::Cauldron], 120);
        // Neither file has an entry for these two, and reading them gives 0 instead of failing.
        EXPECT_EQ(reloads[Spell::DemonHead], 0);
        EXPECT_EQ(reloads[Spell::None], 0);
    }
}

}  // namespace
}  // namespace holdout
