/*
 * Runs small foundation components in scenes written as YAML: calls made by object, script and
 * method name, a text that shows another object's field, and a combiner of meshes. The tests step
 * the game first so that components can start, then press, click or change something and look at
 * the outcome. The panel text is shared, but each test builds its own game from it.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/model.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/execute_script_scr.h"
#include "game/foundation/kit/picking.h"
#include "game/foundation/mesh_combiner.h"
#include "tests/foundation/small_game.h"

namespace holdout {
namespace {

// From Close, a LevelParent of 2 leads past Row to Window, so deleting "self" takes the whole
// window. The Throttle has a Button and the Pedal has none, to cover both ways of being held.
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
    - name: Throttle
      Button:
      ExecuteScriptScr: {IsHold: true, exestruct: [{_Object: Horn, __Script: Button, ___Method: Click}]}
    - {name: Horn, Button:}
    - {name: Pedal, ExecuteScriptScr: {IsHold: true, exestruct: [{_Object: Horn, __Script: Button, ___Method: Click}]}}
    - name: Label
      Text:
      SetTextValueScr: {__Object: Lever, ___Script: object_index_scr, _____Value: index, TimeIntervalSet: 3}
)";

TEST(CallsByName, AreMadeBeforeTheWindowGoes) {
    SmallGame game(kPanel);
    game.Run(1);
    game.Named("Close").Require<Button>().Click();
    // The lever was pressed by the named call, which shows that the entry ran although the same
    // click removes the window.
    EXPECT_TRUE(game.Named("Lever").Require<ExecuteScriptScr>().IsPressed);
    EXPECT_EQ(game.app.GetWorld().Find("Window"), nullptr);
}

TEST(CallsByName, StopAtAnEntryThatLeadsNowhere) {
    SmallGame game(kPanel);
    game.Run(1);
    // An inactive lever is not found by name, so the call has no target. The deletion that would
    // follow is then not carried out either.
    game.Named("Lever").SetActive(false);
    game.Named("Close").Require<Button>().Click();
    EXPECT_NE(game.app.GetWorld().Find("Window"), nullptr);
    EXPECT_THAT(game.complaints, testing::ElementsAre(testing::HasSubstr("Lever")));
}

TEST(CallsByName, AreMadeEveryFrameWhileAButtonIsHeld) {
    SmallGame game(kPanel);
    int honks = 0;
    game.Named("Horn").Require<Button>().Clicked.Subscribe([&] { ++honks; });
    game.Run(1);
    auto& throttle = game.Named("Throttle").Require<Button>();
    throttle.Pressed.Raise();
    game.Run(3);
    throttle.Released.Raise();
    game.Run(2);
    // Three frames held give three clicks on the horn, and the two frames after the release add
    // none.
    EXPECT_EQ(honks, 3);

    // The YAML gives the Pedal no PointerTrigger; it is there once the game has run a step.
    auto& pedal = game.Named("Pedal").Require<PointerTrigger>();
    pedal.OnPointerDown({});
    game.Run(2);
    pedal.OnPointerUp({});
    game.Run(2);
    EXPECT_EQ(honks, 5) << "an object that is no button is held all the same";
}

TEST(ShownField, IsRefreshedAtItsInterval) {
    SmallGame game(kPanel);
    std::string shown;
    for (int frame = 1; frame <= 7; ++frame) {
        game.Named("Lever").Require<object_index_scr>().index = frame;
        game.Run(1);
        shown += game.Named("Label").Require<Text>().Value;
    }
    // The first 7 is the index from the YAML, read before the loop began to change it. Three
    // frames later the text takes up 4, and after three more 7; the values between are never
    // shown.
    EXPECT_EQ(shown, "7774447");
}

TEST(CombinedMeshes, BecomeOneMeshInTheFirstChildsMaterial) {
    SmallGame game("Menu: {}");
    World& world = game.app.GetWorld();
    const Material lantern_glass;
    auto box = std::make_shared<Model>();
    box->Add({});
    Object& lanterns = world.Create("Lanterns");
    for (const float x : {-10.0F, 10.0F}) {
        Object& lantern = world.Create("Lantern", &lanterns);
        lantern.SetPosition({x, 0, 0});
        auto& look = lantern.AddComponent<MeshRenderer>();
        look.SetModel(box);
        // The same material address goes to both children, so the check below can compare
        // identity.
        look.SetMaterial(&lantern_glass);
    }
    lanterns.AddComponent<MeshCombiner>();
    game.Run(1);

    const auto* whole = lanterns.GetComponent<MeshRenderer>();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->SharedMaterial(), &lantern_glass);
    // The default box is 1 wide, so the one at -10 reaches to -10.5. The combined extent therefore
    // includes the children's positions.
    EXPECT_FLOAT_EQ(whole->GetModel()->extent.min.x, -10.5F);
    EXPECT_FLOAT_EQ(whole->GetModel()->extent.max.x, 10.5F);
    EXPECT_TRUE(lanterns.IsActive());
    // The children are switched off themselves, while their parent stays active to show the
    // combined mesh.
    for (const Object* lantern : lanterns.Children()) EXPECT_FALSE(lantern->IsActiveSelf());
}

}  // namespace
}  // namespace holdout
