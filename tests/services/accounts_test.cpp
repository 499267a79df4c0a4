/*
 * Plays logging in, signing up and coming back through the game's own forms, against a scripted
 * server. ScriptedWeb holds a reply for each server file and records the forms it has answered, so
 * a test can check what was sent as well as what is shown and stored. The Returning fixture starts
 * from a player who is already logged in and restarts the game on the same device to see what
 * survives.
 */
#include "engine/ui/text.h"
#include "game/services/auth_manager.h"
#include "game/state/progress.h"
#include "tests/services/scripted_web.h"

namespace holdout {
namespace {

// The reference points into the AuthManager of the running game, so it must not be kept over a
// restart.
const std::string& AccountOf(const TestGame& game) { return game.First<AuthManager>().CustomAuthGameID; }

/// Opens the form for a new account and sends it, to a server that takes it.
void SignUp(TestGame& game, ScriptedWeb& web) {
    // The reply has to be in place before the form goes out, and that happens when the last field
    // is filled in: no button is tapped for it.
    web.replies["register.php"] = ScriptedWeb::Says(R"({"status":"success"})");
    game.Tap("OnlineBt");
    game.Tap("SwitchToRegisterButton");
    Fill(game, "UsernameInput", "ann");
    Fill(game, "EmailInput", "ann@example.org");
    Fill(game, "PasswordInput", "secret");
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_TRUE(game.Sees("Account created"));
}

TEST(SimpleCipher, KeepsItsFormat) {
    const SimpleCipher cipher("key");
    // A fixed result guards the stored format. The round trip below would still pass if both
    // directions changed together, but passwords saved earlier could then no longer be read.
    EXPECT_EQ(cipher.Encrypt("hello"), "AwAVBwo=");
    EXPECT_EQ(cipher.Decrypt("AwAVBwo="), "hello");
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("пароль")), "пароль");
    // Text that cannot be decoded gives an empty string, not an exception.
    EXPECT_EQ(cipher.Decrypt("not base 64!"), "");
    EXPECT_EQ(SimpleCipher("").Encrypt("hello"), "");
}

TEST(LoginWindow, ShowsWhyALoginFailedAndStoresNothing) {
    // In order: a known message is reworded for the player; "Success" with a capital is not taken
    // as success, and the markup in its message is shown as plain letters; a reply that is not
    // JSON leaves the progress text standing; a lost connection gives its reason.
    const std::pair<HttpReply, const char*> cases[] = {
        {ScriptedWeb::Says(R"({"status":"error","message":"Email not verified"})"), "Check your mail"},
        {ScriptedWeb::Says(R"({"status":"Success","message":"<u>No</u>"})"), "Error: <u>No</u>"},
        {ScriptedWeb::Says("<html>"), "Logging in"},
        {ScriptedWeb::Fails(), "Network error: it is down"},
    };
    // Each case gets its own server and game, so nothing stored by one can hide a fault in the
    // next.
    for (const auto& [reply, shown] : cases) {
        ScriptedWeb web;
        web.replies["login.php"] = reply;
        TestGame game(web.Serving());
        SubmitLogin(game, "ann", "secret");
        game.StepSeconds(2);
        EXPECT_TRUE(game.Sees(shown)) << shown;
        EXPECT_FALSE(game.Get<Preferences>().HasKey("SavedUser"));
        EXPECT_EQ(AccountOf(game), "");
    }
}

TEST(LoginWindow, TakesASuccessWithoutAnAccountIdAsItStands) {
    ScriptedWeb web;
    web.replies["login.php"] = ScriptedWeb::Says(R"({"status":"success","username":"Ann"})");
    TestGame game(web.Serving());
    SubmitLogin(game, "ann", "secret");
    game.Step(5);
    EXPECT_TRUE(game.Sees("You are logged in!"));
    // The player's data is still asked for, once, with the empty id.
    EXPECT_THAT(web.answered["get_data.php"], testing::ElementsAre(FormFields{{"game_id", ""}}));
    game.StepSeconds(1.5F);
    EXPECT_EQ(game.Count<AuthPanel>(), 0);
    EXPECT_EQ(AccountOf(game), "");
    // The name comes from the server's reply, not from the "ann" that was typed.
    EXPECT_EQ(game.Get<Progress>().NickName, "Ann");
    EXPECT_TRUE(game.Get<Preferences>().HasKey("SavedUser"));
}

TEST(LoginWindow, SendsNoIncompleteFormAndHidesTheGuestButtonWhenTold) {
    ScriptedWeb web;
    web.replies["config.json"] = ScriptedWeb::Says(R"({"GuestAllow":false})");
    TestGame game(web.Serving());
    SubmitLogin(game, "ann", "");
    EXPECT_TRUE(game.Sees("Enter your name and password"));
    EXPECT_FALSE(game.Has("GuestLoginButton"));

    game.Tap("SwitchToRegisterButton");
    game.Tap("MainActionButton");
    EXPECT_TRUE(game.Sees("Fill in every field"));
    game.Tap("BackToLoginButton");
    game.Tap("ForgotPasswordButton");
    Fill(game, "EmailInput", "ann.example");
    game.Tap("MainActionButton");
    EXPECT_TRUE(game.Sees("Enter a valid email"));
    // Looking up a file that was never asked for creates an empty record, so no request at all
    // reads as empty here.
    for (const char* file : {"login.php", "register.php", "request_password_reset.php"})
        EXPECT_TRUE(web.answered[file].empty());
}

TEST(LoginWindow, GoesBackToLogInAfterANewAccountUnlessThePlayerHasChosenAFormSince) {
    for (const bool chooses : {false, true}) {
        ScriptedWeb web;
        TestGame game(web.Serving());
        SignUp(game, web);
        // Going back and opening the same form again counts as a choice, though the player ends up
        // on the form where he was.
        if (chooses) {
            game.Tap("BackToLoginButton");
            game.Tap("SwitchToRegisterButton");
        }
        // Long enough for the window to have gone back to the login form by itself, if it is going
        // to.
        game.StepSeconds(3.5F);
        // The form stays under the pointer of a player who is about to tap its Back.
        EXPECT_EQ(game.CanTap("BackToLoginButton"), chooses) << chooses;
        EXPECT_EQ(game.CanTap("GuestLoginButton"), !chooses) << chooses;
    }
}

TEST(LoginWindow, ATapAsItGoesBackToLogInByItselfIsNotTakenByTheFormThatComes) {
    ScriptedWeb web;
    TestGame game(web.Serving());
    SignUp(game, web);
    // Stops in the frame in which the login form can first be tapped, the moment at which a late
    // tap would hit the wrong button.
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("SwitchToRegisterButton"); }));
    // Meant for Back, it lands on the login form's New account, which has come to its place.
    game.Tap("SwitchToRegisterButton");
    EXPECT_FALSE(game.CanTap("BackToLoginButton"));
    // A quarter of a second later the same tap counts, so the form turns taps away only briefly.
    game.StepSeconds(0.25F);
    game.Tap("SwitchToRegisterButton");
    EXPECT_TRUE(game.CanTap("BackToLoginButton"));
}

TEST(LoginWindow, ExplainsANewAccountInTheInfoColourAfterASuccessOrAnError) {
    constexpr Color kInfo{0.8F, 0.8F, 0.8F, 1};
    ScriptedWeb web;
    web.replies["login.php"] = ScriptedWeb::Says(R"({"status":"error","message":"Wrong name or password."})");
    TestGame game(web.Serving());
    // Leaves the form for a new account open; the second use therefore has to go back to the login
    // form first.
    const auto hint_colour = [&] {
        game.Tap("SwitchToRegisterButton");
        EXPECT_TRUE(game.Sees("An account keeps"));
        return game.Find("InfoText").Require<Text>().Color;
    };
    SignUp(game, web);
    game.StepSeconds(3.5F);
    EXPECT_EQ(hint_colour(), kInfo) << "after a success";

    game.Tap("BackToLoginButton");
    Fill(game, "PasswordInput", "wrong");
    // The text has just carried an error, so a colour left over from it would show in the next
    // check.
    ASSERT_TRUE(game.Sees("Wrong name or password"));
    EXPECT_EQ(hint_colour(), kInfo) << "after an error";
}

/// A player who has logged in once.
class Returning : public testing::Test {
protected:
    void SetUp() override {
        TestSetup setup = web.Serving();
        // Reads the key when the device is equipped, not when the lambda is made. A test can
        // therefore change the key and have the next start use the new one.
        setup.equip = [this](Device& device) { device.settings.credential_key = key; };
        game.emplace(setup);
        SubmitLogin(*game, "bart", "tops3cret");
        game->Step(5);
        ASSERT_EQ(AccountOf(*game), "ACCOUNT");
        // Forgets the first login, so that the tests see just the requests made after it.
        web.answered.clear();
    }
    // What the device has stored is kept; the five frames give the automatic login time to finish.
    void Restart() {
        game->KillAndRestart();
        game->Step(5);
    }

    ScriptedWeb web;
    std::string key = "the-first-key";
    // Made in SetUp, as it needs the server and the key. It is declared last, so it is destroyed
    // before both of them.
    std::optional<TestGame> game;
};

TEST_F(Returning, IsLoggedInWithoutBeingAsked) {
    Restart();
    EXPECT_THAT(web.answered["login.php"],
                testing::ElementsAre(FormFields{{"username", "bart"}, {"password", "tops3cret"}}));
    EXPECT_EQ(game->Get<Progress>().NickName, "Bartholome");
    // The stored password is sent to the server but must not appear in the log.
    EXPECT_FALSE(game->Logged("tops3cret"));
    game->Tap("OnlineBt");
    EXPECT_EQ(game->Count<AuthPanel>(), 0);
    EXPECT_TRUE(game->Logged("Proceeding to multiplayer"));
}

TEST_F(Returning, LosesTheAccountOnlyToARefusal) {
    // No connection, a server error and an unreadable page say nothing about the password, so none
    // of them may cost the player the account.
    for (const HttpReply& reply : {ScriptedWeb::Fails(), ScriptedWeb::Fails(500), ScriptedWeb::Says("<html>")}) {
        web.replies["login.php"] = reply;
        Restart();
        EXPECT_EQ(AccountOf(*game), "ACCOUNT");
    }
    // A readable reply with the status "error" is a refusal: the account is dropped, and what was
    // stored for it is removed from the device.
    web.replies["login.php"] = ScriptedWeb::Says(R"({"status":"error"})");
    Restart();
    EXPECT_EQ(AccountOf(*game), "");
    for (const char* stored : {"SavedUser", "SavedPass", "CustomAuthGameID"})
        EXPECT_FALSE(game->device.storage.saved.contains(stored));
}

TEST_F(Returning, KeepsTheAccountWhenTheKeyIsLost) {
    for (const char* other_key : {"", "a-new-key"}) {
        key = other_key;
        web.answered.clear();
        Restart();
        // With the key changed, no login is tried. The account id is kept all the same, and the
        // player's data is asked for once.
        EXPECT_TRUE(web.answered["login.php"].empty());
        EXPECT_EQ(web.answered["get_data.php"].size(), 1U);
        EXPECT_EQ(AccountOf(*game), "ACCOUNT");
    }
}

}  // namespace
}  // namespace holdout
