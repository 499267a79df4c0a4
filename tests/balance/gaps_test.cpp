/*
 * Damages copies of the shipped data files in memory and checks which messages FindGaps gives for
 * them. A test reads the files afresh, removes or edits some, and passes the set to GapsOf, which
 * builds a Content from it for the search. A lookup or edit that finds no match fails the test, so
 * a change in the shipped texts shows up by itself.
 */
#include "tools/check/gaps.h"

#include "engine/data/content.h"
#include "game/core/register.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

std::vector<std::string> GapsOf(std::vector<SourceFile> files) {
    return FindGaps(Content(GameRegistry(), std::move(files)));
}

SourceFile& FileAt(std::vector<SourceFile>& files, std::string_view path) {
    const auto found = std::ranges::find(files, path, &SourceFile::path);
    EXPECT_NE(found, files.end()) << path;
    return *found;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(Gaps, AreFoundInContentThatLacksAFile) {
    std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
    std::erase_if(files, [](const SourceFile& file) {
        return file.path == "catalogue/pets.yaml" || file.path == "scenes/levels/farm.yaml";
    });
    // With two whole files gone other messages may follow, so these two need only be among them.
    EXPECT_THAT(GapsOf(std::move(files)),
                testing::IsSupersetOf({"catalogue: Pets[21] is not filled in",
                                       "templates: no template or scene has a ZombFarmSpawnScr"}));
}

TEST(Gaps, AreFoundInTextsLeftUnwrittenAndInPicturesOfNothing) {
    std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
    std::string& results = FileAt(files, "texts/results.ini").text;
    Replace(results, "val1480=Поражение", "val1480=");
    // A value that merely repeats its own key counts as not written, just like an empty one.
    Replace(results, "val1481=Vitória!", "val1481=val1481");
    FileAt(files, "models/heads/things.yaml").text += "\nHeadNothing: []\n";
    // The new model exists but its list is empty, so the entry names a known model and still
    // counts as not filled in.
    Replace(FileAt(files, "catalogue/heads.yaml").text, "{model: HeadPiggyBank,", "{model: HeadNothing,");
    EXPECT_THAT(GapsOf(std::move(files)),
                testing::UnorderedElementsAre("texts/results.ini: val1480 in [Ru] is not written",
                                              "texts/results.ini: val1481 in [PtBR] is not written",
                                              "catalogue: Heads[1] is not filled in"));
}

}  // namespace
}  // namespace holdout
