/*
 * Sends text command lines to a running game on a small scene and checks both the JSON that comes
 * back and what the game then holds. The fixture's two helpers pass a line to RunCommand: Value
 * expects success and unpacks the result, Error unpacks the message. Both work on the same
 * Playtest and TestGame, so within a test a later line sees what earlier lines changed. Frames are
 * counted by the game itself, which lets the tests tell commands that take time from those that do
 * not.
 */
#include "tools/playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/data/content.h"
#include "engine/ui/input_field.h"
#include "game/core/register.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// Cover starts inactive and is shown by Open's click or its key Q. Once shown it lies over Open,
// and the interface test relies on that overlap.
constexpr const char* kScene = R"(
Desk:
  children:
    - base: GeneralObj
    - {name: Ball, tag: Cocons, position: [1, 2.5, 3]}
    - name: Canvas
      Canvas:
      children:
        - name: Open
          base: TextButton
          with: {value: <u>Open</u>, click: Show Cover, key: Q}
          Rect: {Left: 10, Top: 20, Size: [200, 50]}
        - {name: Cover, base: Shade, active: false, children: [{name: Name, base: Field, Rect: {Size: [300, 60]}}]}
)";

// Built once, on the first call, and shared by the tests. The desk scene is added to the shipped
// files rather than replacing them, so commands can also reach shipped tables and scenes such as
// DopObjects and Main1Menu.
const Content& DeskContent() {
    static const Content content = [] {
        std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
        files.push_back({"scenes/desk.yaml", kScene});
        return Content(GameRegistry(), std::move(files));
    }();
    return content;
}

class CommandsTest : public testing::Test {
protected:
    // A failed command is recorded with its line, but the test goes on. An answer without "value"
    // gives a null Json, so commands that return nothing can be run through here too.
    Json Value(const std::string& line) {
        const Answer answer = RunCommand(playtest, line);
        EXPECT_TRUE(answer.ok) << line << ": " << answer.json;
        return Json::parse(answer.json).value("value", Json());
    }

    // Gives "" when the answer carries no error, so a command that unexpectedly succeeds fails the
    // caller's search for a message.
    std::string Error(const std::string& line) {
        return Json::parse(RunCommand(playtest, line).json).value("error", "");
    }

    TestGame game{{.scene = "Desk", .content = &DeskContent()}};
    Playtest playtest{game, nullptr};
};

TEST_F(CommandsTest, TheInterfaceIsListedAndWorkedAsAPlayerWould) {
    Json button = Value("ui").at(0);
    const std::string id = button["id"];
    // The id is kept for the tap below and taken out here, so that the rest of the entry can be
    // compared whole.
    button.erase("id");
    EXPECT_EQ(button, R"({"path": "Canvas/Open", "text": "Open", "button": true, "enabled": true,
                          "rect": [10, 20, 200, 50]})"_json);

    EXPECT_THAT(Error("tap Name"), HasSubstr("no active object"));
    Value("tap " + id);
    // The tap by id has opened Cover, which now takes the pointer in Open's place.
    EXPECT_THAT(Error("hold Open 1"), HasSubstr("lands on Canvas/Cover"));
    EXPECT_THAT(Error("type Early"), HasSubstr("focus"));
    Value("tap Cover/Name");
    // Two spaces in a row, Cyrillic letters and Open's own key must all arrive in the field as
    // plain text.
    Value("type Иван  Q");
    EXPECT_EQ(Value("get Name InputField Value"), "Иван  Q");
    Value("tap Cover/Name");
    // A field that cannot be used lets go of the focus at the end of the frame in which the letters arrive.
    game.Find("Name").Require<InputField>().Interactable = false;
    EXPECT_THAT(Error("type Late"), HasSubstr("lost the focus"));

    // With Cover hidden again, Q has to act as Open's click and bring it back.
    Value("set Cover Transform active false");
    Value("key Q");
    EXPECT_TRUE(game.Has("Cover"));
}

TEST_F(CommandsTest, FieldsTravelAsJson) {
    const Json ball = Value("find Cocons").at(0);
    EXPECT_EQ(ball["position"], "[1, 2.5, 3]"_json);
    // The list contains spaces, so everything after the field's name has to be read as one JSON
    // value.
    Value("set " + ball["id"].get<std::string>() + " Transform position [0.1, 0, -4]");
    EXPECT_EQ(Value("get Ball Transform position"), "[0.1, 0, -4]"_json);

    Value("set GeneralObj GeneralScr Money [1, 2, 3, 4, 5, 6]");
    EXPECT_EQ(Value("get GeneralObj GeneralScr Money"), "[1, 2, 3, 4, 5, 6]"_json);
    EXPECT_EQ(Value("get GeneralObj GeneralScr IsServer"), false);
    EXPECT_EQ(Value("get GeneralObj GeneralScr HeroObj"), nullptr);
    EXPECT_EQ(Value("pref Nothing"), nullptr);
}

TEST_F(CommandsTest, TimePassesOnlyWhenAskedTo) {
    const int64_t start = game.GetApp().Frame();
    const std::string id = Value("spawn DopObjects 5 4 0 5");
    EXPECT_EQ(Value("get " + id + " Transform position"), "[4, 0, 5]"_json);
    Value("axis Horizontal1 -0.5");
    // The scene is still Desk right after the call, since no frame has passed; the change shows
    // after the steps below.
    Value("call GeneralObj GeneralScr GoToLevel Main1Menu");
    EXPECT_EQ(Value("scene"), "Desk");
    Value("step 7");
    Value("wait 0.05");
    // Seven frames from step and three from wait 0.05, which is 0.05 s at 60 frames a second; the
    // other commands add none.
    EXPECT_EQ(game.GetApp().Frame() - start, 10);
    EXPECT_EQ(Value("scene"), "Main1Menu");
    EXPECT_EQ(game.Get<Input>().Axis("Horizontal1"), -0.5f);
}

TEST_F(CommandsTest, EachErrorIsReportedOnce) {
    game.Get<Log>().Warning("Only a warning");
    // The byte ff is not valid UTF-8, so it has to come back as the replacement character for the
    // answer to be JSON at all. The warning is not listed, and the second request is empty because
    // the first took the error away.
    game.Get<Log>().Error("Broken \xff");
    EXPECT_EQ(Value("errors"), Json::array({"Broken �"}));
    EXPECT_EQ(Value("errors"), Json::array());
}

TEST_F(CommandsTest, ABadCommandSaysWhatIsWrongAndChangesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"step", "missing"},
        {"step -1", "whole number"},
        {"step 1 2", "too many words"},
        {"axis Horizontal1 nan", "not a number"},
        {"get #999999 Transform position", "no active object"},
        {"get Ball HeroScr Hp", "Ball has no HeroScr"},
        {"get GeneralObj GeneralScr Luck", "no field"},
        {"set GeneralObj GeneralScr Almazes many", "not JSON"},
        {"set GeneralObj GeneralScr Almazes \"many\"", "many"},
        {"set Ball Transform position [1, 2]", "[x, y, z]"},
        {"call GeneralObj GeneralScr Win", "no method"},
        {"spawn ItemsToPlace 999 0 0 0", "no entry"},
        {"spawn Sounds 0 0 0 0", "no table"},
    };
    const int64_t start = game.GetApp().Frame();
    for (const auto& [line, error] : cases) EXPECT_THAT(Error(line), HasSubstr(error)) << line;
    EXPECT_EQ(game.GetApp().Frame(), start);
    // Both attempts to set Almazes to a word have failed, so the starting amount must still stand.
    EXPECT_EQ(Value("get GeneralObj GeneralScr Almazes"), 10000);
}

}  // namespace
}  // namespace holdout
