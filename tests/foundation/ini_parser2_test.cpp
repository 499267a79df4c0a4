/*
 * Parses INI text, given directly or gathered from content files, and looks settings up by section
 * and key without regard to case. Both ways of failing are checked by their messages.
 */
#include "game/foundation/ini_parser2.h"

#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/data/registry.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using testing::StrEq;

TEST(IniTable, ReadsSectionsAndSettings) {
    IniParser2 table;
    // A lone \r ends a line too. Lines before the first section belong to "root", a key without
    // "=" is listed but has no value, and ";" starts an ordinary key. Blanks inside the brackets
    // count, so "[ En ]" is another section.
    table.Parse("val1=Hello\r[En]\r\n  val7 = Start game \nval8=a=b\nval9\n\n; note=kept\n[ En ]\nval1=x");
    EXPECT_THAT(table.GetSetting("root", "VAL1"), Pointee(StrEq("Hello")));
    EXPECT_THAT(table.GetSetting("EN", "val7"), Pointee(StrEq("Start game")));
    EXPECT_THAT(table.GetSetting("En", "val8"), Pointee(StrEq("a=b")));
    EXPECT_EQ(table.GetSetting("En", "val9"), nullptr);
    EXPECT_EQ(table.GetSetting("En", "val1"), nullptr);
    EXPECT_THAT(table.EnumSection("en"), ElementsAre("; NOTE", "VAL7", "VAL8", "VAL9"));
    EXPECT_THAT(table.EnumSections(), ElementsAre("EN", " EN "));
}

TEST(IniTable, FailsAtAKeyThatTwoFilesShareAndWithoutAFile) {
    const Content content(Registry(), {{"texts/a.ini", "[En]\nval1=x"}, {"texts/b.ini", "[Ru]\nval1=y\n[en]\nVAL1=z"}});
    EXPECT_THAT([&] { IniParser2(content, "Lang"); }, testing::ThrowsMessage<Failure>(testing::HasSubstr("b.ini:4")));
    EXPECT_THAT([&] { IniParser2(content, "Other"); },
                testing::ThrowsMessage<Failure>(StrEq("Unable to locate Other")));
}

}  // namespace
}  // namespace holdout
