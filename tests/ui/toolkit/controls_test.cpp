/*
 * Tests single controls on a Bench, with pointer, key, text and wheel events reported as a device
 * would send them. The order of what a control calls is read from the CallLog as one string, so a
 * missing, extra or misplaced call shows up in the comparison. Bench's Point, Tap and PressKey let
 * frames pass, while events reported straight to the Input gather until the next Step. Several
 * tests depend on that difference to put a tap and the letters after it into one frame.
 */
#include "engine/device/picture_times.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/ui/toolkit/bench.h"

namespace holdout {
namespace {

using testing::HasSubstr;
using enum PointerEvent::Phase;

constexpr Vec2 kMiddle{640, 360};

TEST(Button, ClicksOnlyWhenATouchBeginsAndEndsOnIt) {
    Bench bench(R"({name: Go, base: TextButton, ButtonScr: ,
                    Button: {OnClick: CallLog.Note click, OnDown: CallLog.Note down, OnUp: CallLog.Note up}})");
    // The pixel lies 115 to the right of the middle, near the edge, where the shrink matters: at a
    // scale of 0.9 an edge 120 pixels out would move in to 108.
    bench.Point(Down, {755, 360});
    EXPECT_EQ(bench.Find("Go").LocalScale(), Vec3(0.9F));
    bench.Point(Up, {755, 360});
    EXPECT_EQ(bench.TakeNotes(), "down up click ") << "shrinking must not pull it from under the finger";
    // Sliding off gives down and up but no click, and sliding on from outside gives nothing. The
    // cancelled touch that follows ends in up as well, so a control that acts while held is let
    // go.
    bench.Drag(kMiddle, {20, 20});
    bench.Drag({20, 20}, kMiddle);
    bench.Point(Down, kMiddle);
    bench.Point(Cancel, kMiddle);
    EXPECT_EQ(bench.TakeNotes(), "down up down up ");

    bench.Point(Down, kMiddle);
    bench.First<Button>().Interactable = false;
    bench.Point(Up, kMiddle);
    EXPECT_EQ(bench.TakeNotes(), "down up ");
    EXPECT_EQ(bench.Find("Go").LocalScale(), Vec3(1));
}

TEST(Button, AWindowKeepsThePointerAndTheKeysFromWhatIsBehindIt) {
    Bench bench(R"(
        {name: Pause, base: TextButton, with: {click: [CallLog.Note pause, Show Window], key: Escape}, Rect: {Top: 0}},
        {name: Decoration, Image: {Color: 000000}},
        {base: Window, active: false, with: {close: Hide ../..}})");
    bench.PressKey(Key::Escape);
    EXPECT_FALSE(bench.CanTap("Pause"));
    // The first Escape pressed Pause and opened the window; this one closes it. Had it reached
    // Pause as well, the notes below would hold a third pause.
    bench.PressKey(Key::Escape);
    EXPECT_FALSE(bench.Has("Window"));
    bench.Tap("Pause");
    EXPECT_EQ(bench.TakeNotes(), "pause pause ");
}

TEST(Button, ACopyCallsIntoItself) {
    Bench bench(
        "{name: Card, Rect: {Size: 100}, CallLog: , Button: {OnClick: [CallLog.Note hi, Destroy Mark]}, children: "
        "[{name: Mark}]}");
    Object& original = bench.Find("Card");
    Object& copy = bench.GetWorld().Instantiate(original, original.Parent());
    bench.Tap(copy);
    // The canvas and the original carry a CallLog too, so a note found here shows that the copy's
    // calls were bound to its own parts.
    EXPECT_EQ(copy.Require<CallLog>().notes, "hi ");
    EXPECT_EQ(copy.ChildCount(), 0);
    EXPECT_EQ(original.ChildCount(), 1);
}

TEST(Button, MistakesInDataAreFoundAtLoad) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Button: {OnClick: Nobody.Note}", "no component Nobody"},
        {"Button: {OnClick: CallLog.Nothing}", "no method Nothing"},
        {"Button: {OnClick: ./CallLog.Note}", "has no CallLog"},
        {"Button: {OnClick: Show Nowhere}", "Nowhere"},
        {"Button: {OnClick: Note}", "expected Class.Method"},
        {"Button: {Key: Banana}", "no key Banana"},
        {"Image: {Sprite: NoSuchPlate}", "NoSuchPlate"},
        {"Image: {Sprite: {model: NoSuchModel}}", "NoSuchModel"},
        {"Image: {Sprite: {template: NoSuchThing}}", "NoSuchThing"},
    };
    for (const auto& [component, problem] : cases) {
        // Uses BenchContent alone, because the constructor of Bench expects content without
        // problems. ElementsAre with one matcher also demands that a mistake is reported once.
        EXPECT_THAT(BenchProblems(*BenchContent("{name: X, " + component + "}")),
                    testing::ElementsAre(HasSubstr(problem)));
    }
}

TEST(ScrollView, ScrollsByDragWheelAndBarWithoutPressingWhatItHolds) {
    Bench bench(R"({base: ScrollList, Rect: {Size: 300}, with: {entries: [
        {each: 20, name: Row$i, base: Tile, with: {click: CallLog.Note $i}, Rect: {Height: 50}}]}})");
    const auto& list = bench.First<ScrollView>();
    // Six rows of 50 already fill the 300 pixels of the list, so Row6 starts below the visible
    // part.
    EXPECT_FALSE(bench.CanTap("Row6"));
    bench.Point(Down, kMiddle);
    bench.Point(Move, kMiddle - Vec2(0, 100));
    EXPECT_EQ(list.Offset(), 100);
    bench.StepSeconds(1);
    bench.Point(Up, kMiddle);
    EXPECT_EQ(bench.TakeNotes(), "");
    bench.Tap("Row6");
    EXPECT_EQ(bench.TakeNotes(), "6 ");

    bench.GetGame().GetInput().ReportWheel({0, 5});
    bench.StepSeconds(2);
    EXPECT_EQ(list.Offset(), 0);
    // The list ends at x = 790, so 783 is on the bar at its right edge. The drag runs on below the
    // list, which ends at y = 510, and must stop at the last row.
    bench.Drag({783, 230}, {783, 700});
    EXPECT_TRUE(bench.CanTap("Row19"));
    while (bench.Find("Entries").ChildCount() > 2) bench.GetWorld().Destroy(bench.Find("Entries").Child(2));
    EXPECT_TRUE(bench.CanTap("Row0")) << "a list that has shrunk is not left scrolled past its end";
}

TEST(ScrollView, AFakeBarsHandleStaysAKnobHoweverLittleThereIsToScroll) {
    const auto handle_length = [](const std::string& view) {
        Bench bench("{name: List, Rect: {Size: 300}, " + view +
                    ": , children: [{Mask: , children: [{Rect: {Top: 0, Height: 400}}]}]}");
        DrawList list = bench.Get<Interface>().NewDrawList();
        bench.Get<Interface>().Draw(list);
        // The handle is the last thing drawn in this scene, so the last quad is its own.
        return list.Quads().back().size.y;
    };
    // A handle in proportion to the view is about 300 * 300 / 400 = 225 pixels long; the fake bar
    // stays a knob with the same content.
    EXPECT_GT(handle_length("ScrollView"), 200);
    EXPECT_LT(handle_length("FakeScrollBar"), 40);
}

TEST(SmallComponents, EachPlatformFilterHidesOnItsOwnPlatformAlone) {
    for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::IPhone}) {
        const Bench bench(R"({name: NotOnIPhone, CheckOS: {IsNotIOS: true}}, {name: Anywhere, CheckOS: },
                             {name: NotOnAndroid, HideInAndroidScr: })",
                          {1280, 720}, platform);
        EXPECT_EQ(bench.Has("NotOnIPhone"), platform != Platform::IPhone);
        EXPECT_EQ(bench.Has("NotOnAndroid"), platform != Platform::Android);
        EXPECT_TRUE(bench.Has("Anywhere"));
    }
}

TEST(SmallComponents, TheFrameCounterSettlesOnTheRateOfThePicturesAndTakesEachOnce) {
    Bench bench("{base: Label, FpsCounterScr: }");
    auto& times = bench.Get<PictureTimes>();
    const auto show = [&](int pictures, int frames_each) {
        times.SecondsBetween = static_cast<float>(frames_each) / 60;
        for (int picture = 0; picture < pictures; ++picture) {
            // Raised once, before the frames that the picture stays up, so that the counter can
            // tell a new picture from one it has already taken.
            ++times.Number;
            bench.Step(frames_each);
        }
    };
    show(180, 1);
    EXPECT_TRUE(bench.Sees("FPS: 60"));
    // The picture stays for 15 frames but must count once. Taken anew on each frame, it would pull
    // the average to about 0.2 seconds and show 5.
    show(1, 15);
    EXPECT_TRUE(bench.Sees("FPS: 25")) << "a tenth of the way from 1/60 s to 1/4 s is 1/25 s";
    show(100, 3);
    EXPECT_TRUE(bench.Sees("FPS: 20"));
}

TEST(Stick, FeedsItsAxesFromAFingerOrFromKeysUntilItIsHidden) {
    Bench bench("{base: ThumbStick}, {base: SliderBar, Rect: {Top: 0}, Slider: {Max: 10, WholeNumbers: true}}");
    Input& input = bench.GetGame().GetInput();
    const auto tilt = [&] { return Vec2(input.Axis("Horizontal1"), input.Axis("Vertical1")); };
    bench.Point(Down, kMiddle + Vec2(25, 0), 1);
    EXPECT_EQ(tilt(), Vec2(0.5F, 0));
    bench.Point(Down, {700, 20}, 2);
    // Finger 1 goes 340 pixels straight up, over the slider, and the tilt stops at length 1, with
    // up positive although pixels grow downwards. The slider keeps the 7 of finger 2; the middle
    // would make it 5.
    bench.Point(Move, {640, 20}, 1);
    EXPECT_EQ(tilt(), Vec2(0, 1));
    EXPECT_EQ(bench.First<Slider>().Value, 7);
    bench.Point(Up, {640, 20}, 1);
    EXPECT_EQ(tilt(), Vec2(0));

    input.ReportKey(Key::A, true);
    input.ReportKey(Key::S, true);
    bench.Step();
    EXPECT_LT(glm::distance(tilt(), glm::normalize(Vec2(-1))), 1e-5F);
    // A and S are still held, so the axes return to zero because the stick is hidden, not because
    // the keys were let go.
    bench.Find("ThumbStick").SetActive(false);
    bench.Step();
    EXPECT_EQ(tilt(), Vec2(0));
}

TEST(InputField, EditsWholeCharactersAndHoldsTheKeyboard) {
    Bench bench(R"(
        {name: Name, base: Field, with: {limit: 6, submit: CallLog.Note sent}, Rect: {Top: 0},
         InputField: {Value: old, OnEdited: CallLog.Note edited}},
        {name: Secret, base: Field, InputField: {IsPassword: true}},
        {name: Go, base: TextButton, with: {click: CallLog.Note go, key: Enter}, Rect: {Bottom: 0}})");
    Input& input = bench.GetGame().GetInput();
    const std::string& name = bench.Find("Name").Require<InputField>().Value;
    bench.Tap("Name");
    // Replaces the old value, as the tap leaves it ready to be typed over. Left then puts the
    // cursor before the last letter, and Backspace removes the whole two-byte letter in front of
    // it.
    input.ReportText("Ёжик");
    for (const Key key : {Key::Left, Key::Backspace}) bench.PressKey(key);
    EXPECT_EQ(name, "Ёжк");
    bench.device.clipboard.SetText("<u>\n12345");
    input.ReportKey(Key::Control, true);
    bench.PressKey(Key::V);
    input.ReportKey(Key::Control, false);
    bench.PressKey(Key::Enter);
    // Three of six letters were taken, so the paste has room for <u> and nothing after it, and the
    // tag is shown as plain text. Enter notes the edit once and then the submission; it does not
    // reach Go, which has the same key.
    EXPECT_TRUE(bench.Sees("Ёж<u>к"));
    EXPECT_EQ(bench.TakeNotes(), "edited sent ");

    bench.Tap("Name");
    bench.PressKey(Key::Tab);
    input.ReportText("пароль");
    bench.Step();
    EXPECT_TRUE(bench.Sees("••••••"));
    // Hiding the focused field gives the keyboard back, so the next Enter presses Go.
    bench.Find("Secret").SetActive(false);
    bench.PressKey(Key::Enter);
    EXPECT_EQ(bench.TakeNotes(), "go ");
}

TEST(InputField, KeysThatComeWithTheTapThatFocusesItAreItsOwnInTheOrderTheyCame) {
    Bench bench(R"({name: Name, base: Field, Rect: {Top: 0}}, {name: Mail, base: Field})");
    Input& input = bench.GetGame().GetInput();
    const std::string& name = bench.Find("Name").Require<InputField>().Value;
    const std::string& mail = bench.Find("Mail").Require<InputField>().Value;
    bench.Click("Name");
    input.ReportText("Q");
    input.ReportText("uick");
    bench.Step();
    EXPECT_EQ(name, "Quick");

    input.ReportText("!");
    // The exclamation mark was reported before this click and belongs to Name; the paste comes
    // after it and belongs to Mail, though both fall in one frame.
    bench.Click("Mail");
    bench.device.clipboard.SetText("@home");
    input.ReportKey(Key::Control, true);
    input.ReportKey(Key::V, true);
    bench.Step();
    EXPECT_EQ(name, "Quick!");
    EXPECT_EQ(mail, "@home");

    input.ReportKey(Key::Control, false);
    input.ReportKey(Key::V, false);
    bench.PressKey(Key::Enter);
    EXPECT_TRUE(input.WantsText()) << "a tap on a field is a frame late to ask for letters";
    for (const char* field : {"Name", "Mail"}) bench.Find(field).SetActive(false);
    bench.Step();
    EXPECT_FALSE(input.WantsText()) << "an input method would swallow the keys that steer the hero";
}

/// Keys as a device reports them, each with the letter that it makes.
void Strike(Input& input, const std::string& letters) {
    // No Step in between, so the whole string arrives in one frame. It goes byte by byte and uses
    // the result of ParseKey unchecked: pass spaces and plain Latin letters only.
    for (const char letter : letters) {
        const Key key = letter == ' ' ? Key::Space : *ParseKey(std::string(1, static_cast<char>(std::toupper(letter))));
        input.ReportKey(key, true);
        input.ReportText(std::string(1, letter), key);
        input.ReportKey(key, false);
    }
}

TEST(InputField, WhatComesAfterTheKeyOrTheTapThatBringsItIsItsOwnButNotAKeyThatWasAlreadyDown) {
    Bench bench(R"(
        {name: Chat, base: TextButton, with: {value: Chat, click: Show Line, key: Y}, Rect: {Top: 0, Size: 100}},
        {name: Shop, base: TextButton, with: {value: Shop, click: CallLog.Note shop, key: Q}, Rect: {Bottom: 0, Size: 100}},
        {name: Line, base: Field, active: false, InputField: {FocusWhenShown: true}, Rect: {Size: [600, 100]}})");
    Input& input = bench.GetGame().GetInput();
    const auto line = [&] { return bench.Find("Line").Require<InputField>().Value; };
    // The first q presses Shop; y opens the line and is spent on that. The rest is typed into the
    // line, including a second q that would otherwise press Shop again.
    Strike(input, "qyqa hi");
    bench.Step();
    EXPECT_EQ(line(), "qa hi");
    EXPECT_EQ(bench.TakeNotes(), "shop ") << "only the q before the y is the game's";

    bench.PressKey(Key::Escape);
    bench.Find("Line").SetActive(false);
    // The step puts this press in a frame before the click, so W is already down when the line
    // opens.
    input.ReportKey(Key::W, true);
    bench.Step();
    bench.Click("Chat");
    // Repeats of the held key make letters after the click, yet they must be dropped until W is
    // released; otherwise the line would read wwwwow.
    for (int repeat = 0; repeat < 3; ++repeat) {
        input.ReportKey(Key::W, true);
        input.ReportText("w", Key::W);
    }
    input.ReportKey(Key::W, false);
    Strike(input, "wow");
    bench.Step();
    EXPECT_EQ(line(), "wow");
}

}  // namespace
}  // namespace holdout
