/*
 * Asks the wrapper for several scenes within one frame, steps the game and checks which scenes are
 * loaded and which requests were complained about. The order of names in a request matters, as
 * does what earlier requests of the same test left loaded.
 */
#include "game/foundation/scene_loader_wrapper.h"

#include "tests/foundation/small_game.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoading : public testing::Test {
protected:
    /// Asks for all the scenes in one frame, and tells what is loaded a little later.
    std::vector<std::string> Load(std::initializer_list<const char*> names) {
        for (const char* name : names) game_.app.Get<SceneLoaderWrapper>().LoadScene(name);
        // The requests are all made before the first step, so they compete; the steps then let
        // loading finish.
        game_.Run(4);
        return game_.app.Get<Scenes>().LoadedNames();
    }

    SmallGame game_{"{Menu: {}, Level3: {}, Level4: {}, Sublev2: {}, Sublev5: {}}"};
};

TEST_F(SceneLoading, PreviewsLoadOnceBesideTheLobbyAndGiveWayToOneLevel) {
    Load({"Sublev2", "Sublev5"});
    EXPECT_THAT(Load({"Sublev2"}), ElementsAre("Menu", "Sublev2", "Sublev5"));
    // The first level wins: the second is ignored, the preview after it is refused, and the lobby
    // and both earlier previews go.
    EXPECT_THAT(Load({"Level3", "Level4", "Sublev2"}), ElementsAre("Level3"));
    EXPECT_THAT(game_.complaints, ElementsAre(HasSubstr("'Level4' проигнорирован"), HasSubstr("'Sublev2' отклонен")));
}

TEST_F(SceneLoading, OnlyAnOrdinarySceneCountsAsLoadedOnceAnotherHasReplacedIt) {
    EXPECT_THAT(Load({"Level3", "Menu"}), ElementsAre("Menu"));
    EXPECT_THAT(Load({"Menu", "Level4"}), ElementsAre("Level4"));
    // The one complaint comes from the first request, where Menu overtook Level3. Menu overtaken
    // by Level4 adds none.
    EXPECT_THAT(game_.complaints, ElementsAre(HasSubstr("ЗАВЕРШИТЬ загрузку Level сцены: Level3")));
}

TEST_F(SceneLoading, ANameThatLeadsNowhereBlocksNothing) {
    // Refused names do not hold the place of the level, and the last one is cut down to its bare
    // scene name.
    EXPECT_THAT(Load({"", "Level77", "/etc/passwd", "../maps/Level4.scene"}), ElementsAre("Level4"));
    EXPECT_THAT(game_.complaints, ElementsAre(HasSubstr("пустым"), HasSubstr("Level77"), HasSubstr("/etc/passwd")));
}

}  // namespace
}  // namespace holdout
