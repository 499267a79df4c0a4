#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/execute_script_scr.h"
#include "game/foundation/kit/picking.h"
#include "tests/foundation/small_game.h"

namespace holdout {
namespace {

constexpr const char* kPanel = R"(
Menu:
  children:
    - {name: Lever, ExecuteScriptScr: {AutoAddButtonEvent: false}, object_index_scr: {index: 7}}
    - name: Window
      children:
        - name: Row
          children:
            - name: Close
              Button:
              ExecuteScriptScr:
                isDeleteSelf: true
                LevelParent: 2
                exestruct: [{_Object: Lever, __Script: ExecuteScriptScr, ___Method: OnPointerDown}]
    - name: Label
      Text:
      SetTextValueScr: {__Object: Lever, ___Script: object_index_scr, _____Value: index, TimeIntervalSet: 3}
)";

TEST(CallsByName, AreMadeBeforeTheWindowGoes) {
    SmallGame game(kPanel);
    game.Run(1);
    game.Named("Close").Require<Button>().Click();
    EXPECT_TRUE(game.Named("Lever").Require<ExecuteScriptScr>().IsPressed);
    EXPECT_EQ(game.app.GetWorld().Find("Window"), nullptr);
}

TEST(CallsByName, StopAtAnEntryThatLeadsNowhere) {
    SmallGame game(kPanel);
    game.Run(1);
    game.Named("Lever").SetActive(false);
    game.Named("Close").Require<Button>().Click();
    EXPECT_NE(game.app.GetWorld().Find("Window"), nullptr);
    EXPECT_THAT(game.complaints, testing::ElementsAre(testing::HasSubstr("Lever")));
}

TEST(ShownField, IsRefreshedAtItsInterval) {
    SmallGame game(kPanel);
    std::string shown;
    for (int frame = 1; frame <= 7; ++frame) {
        game.Named("Lever").Require<object_index_scr>().index = frame;
        game.Run(1);
        shown += game.Named("Label").Require<Text>().Value;
    }
    EXPECT_EQ(shown, "7774447");
}

}  // namespace
}  // namespace holdout
