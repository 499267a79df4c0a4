/*
 * Plays the platform's part by hand: keys, letters and fingers are reported to an Input, while
 * preferences and links end in plain memory where the tests can read them. Reports gather in the
 * Input until EndFrame closes the frame, so a test either asks before that call or uses it to
 * clear what came earlier. Preferences works on a table of its own, which reaches the storage on
 * Save.
 */
#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/device/memory_device.h"

namespace holdout {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using enum PointerEvent::Phase;
using enum Keystroke::Kind;

TEST(Input, AKeyStruckBetweenTwoFramesIsSeenOnceAndRepeatsAreNotPresses) {
    Input input;
    input.ReportKey(Key::Q, true);
    input.ReportKey(Key::Q, false);
    input.ReportKey(Key::W, true);
    // Q is already up again, yet both queries hold until EndFrame, so a tap shorter than a frame
    // is not lost.
    EXPECT_TRUE(input.KeyPressed(Key::Q) && input.KeyHeld(Key::Q));
    input.EndFrame();
    // W never came up, so this report is a repeat: the key stays held but is not pressed anew.
    input.ReportKey(Key::W, true);
    EXPECT_FALSE(input.KeyHeld(Key::Q) || input.KeyPressed(Key::W));
    EXPECT_EQ(input.KeyAxis(Key::S, Key::W), 1);
}

TEST(Input, KeysAndLettersComeInOneStreamAndSteerNothingWhileAFieldHasTheKeyboard) {
    Input input;
    input.SetTextFocus(true);
    input.ReportKey(Key::W, true);
    input.ReportText("ц", Key::W);
    input.ReportKey(Key::W, true);
    input.ReportKey(Key::W, false);
    // Enter was never reported down, so its release leaves no entry in the stream.
    input.ReportKey(Key::Enter, false);
    EXPECT_EQ(input.KeyAxis(Key::S, Key::W), 0);
    EXPECT_THAT(input.Typed(), ElementsAre(FieldsAre("", Key::W, false, 0, Press, Key::None),
                                           FieldsAre("ц", Key::None, false, 0, Letters, Key::W),
                                           FieldsAre("", Key::W, false, 0, Repeat, Key::None),
                                           FieldsAre("", Key::W, false, 0, Release, Key::None)));
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredFromStartToEnd) {
    Input input;
    input.SetMultiTouch(false);
    // Finger 2 lands while 1 is down, so its move and lift are dropped too, although 1 has left by
    // then. Its next Down finds no other finger and counts.
    for (const PointerEvent& event : {PointerEvent{Down, 1}, {Down, 2}, {Up, 1}, {Move, 2}, {Up, 2}, {Down, 2}}) {
        input.ReportPointer(event);
    }
    EXPECT_THAT(input.Pointers(), ElementsAre(FieldsAre(Down, 1, _), FieldsAre(Up, 1, _), FieldsAre(Down, 2, _)));
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input input;
    input.ReportKey(Key::D, true);
    input.ReportPointer({Down, kMousePointer});
    // Clears the Press and the Down, so that what is read below comes from ReleaseAll alone.
    input.EndFrame();
    input.ReleaseAll();
    EXPECT_FALSE(input.KeyHeld(Key::D));
    EXPECT_THAT(input.Pointers(), ElementsAre(FieldsAre(Cancel, kMousePointer, _)));
    EXPECT_THAT(input.Typed(), ElementsAre(FieldsAre("", Key::D, false, 0, Release, Key::None)));
}

TEST(Preferences, ChangesLastOnlyOnceSavedAndAnotherTypeReadsAsAbsent) {
    MemoryStorage storage;
    storage.saved = {{"Old", 1}};
    Preferences preferences(storage);
    preferences.SetString("Gems", "12");
    preferences.DeleteKey("Old");
    // Gems holds a string, so asking for an integer gives the fallback, not 12.
    EXPECT_EQ(preferences.GetInt("Gems", -1), -1);
    EXPECT_EQ(storage.saved, (PreferenceTable{{"Old", 1}}));
    preferences.Save();
    EXPECT_EQ(storage.saved, (PreferenceTable{{"Gems", "12"}}));
}

TEST(LinkOpener, OpensOnlyWebAddresses) {
    LinkList links;
    // The last two pass, unchanged. The rest lack a web scheme or a host, or have white space
    // somewhere.
    for (const char* address :
         {"", "-", "https://", "file:///etc/passwd", "http:///etc", "javascript:alert(1)", "--help", " http://a.org",
          "http://a.org/ x", "http://a.org/\nx", "httpx://a.org", "http://a.org", "HTTPS://a.org/?q=$(x)&y"}) {
        links.Open(address);
    }
    EXPECT_THAT(links.opened, ElementsAre("http://a.org", "HTTPS://a.org/?q=$(x)&y"));
}

}  // namespace
}  // namespace holdout
