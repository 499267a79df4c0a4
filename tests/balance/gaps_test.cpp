#include "tools/check/gaps.h"

#include "engine/data/content.h"
#include "game/core/register.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

TEST(Gaps, AreFoundInContentThatLacksAFile) {
    std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
    std::erase_if(files, [](const SourceFile& file) {
        return file.path == "catalogue/pets.yaml" || file.path == "scenes/levels/farm.yaml";
    });
    EXPECT_THAT(FindGaps(Content(GameRegistry(), std::move(files))),
                testing::IsSupersetOf({"catalogue: Pets[21] is not filled in",
                                       "templates: no template or scene has a ZombFarmSpawnScr"}));
}

}  // namespace
}  // namespace holdout
