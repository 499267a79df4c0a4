/*
 * Checks how progress travels between the device, the account on the web server and the platform's
 * saved copy: which one stands when they differ, when a save may go out and how a broken payload
 * is taken. A test sets the server's replies or the platform's copy, starts a whole game through
 * the fixture, lets game time pass and reads the gems and the saved payloads. Gems mark the
 * source: the fixture's device begins with 5, so another number has come from elsewhere or was set
 * by the test. Outside a login, play time is what mostly decides.
 */
#include "desktop/storage/sqlite_storage.h"
#include "engine/device/lifecycle.h"
#include "engine/ui/input_field.h"
#include "game/services/progress_payload.h"
#include "game/services/save_to_cloud.h"
#include "game/state/progress.h"
#include "game/world/weapons/weapon_tables.h"
#include "tests/services/scripted_web.h"
#include "tests/support/temporary_folder.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Doubled braces are fmt's way to write single ones: Payload(9, 120) gives
// {"Almazes":9,"timePlayedInSeconds":120}.
std::string Payload(int gems, int seconds) {
    return fmt::format(R"({{"Almazes":{},"timePlayedInSeconds":{}}})", gems, seconds);
}

class Sync : public testing::Test {
protected:
    /// On a device with 5 gems.
    TestGame& Start(float seconds_played, const char* account = "") {
        TestSetup setup = web.Serving(
            {.preferences = {{"Almazes", 5}, {"TimePlayedInSeconds", seconds_played}, {"CustomAuthGameID", account}}});
        setup.equip = [this](Device& device) { device.game_services = &platform; };
        // Replacing the game destroys the one before, so a test may call this in a loop. The web
        // server and the platform stay, with all they have recorded, unless the test clears them.
        game.emplace(setup).Step(5);
        return *game;
    }
    /// A platform player whom the web server never links to an account.
    TestGame& StartOnPlatform(float seconds_played, std::string copy) {
        platform.player_id = "player";
        platform.saved.data = std::move(copy);
        web.replies["auth_google.php"] = ScriptedWeb::Hangs();
        return Start(seconds_played);
    }
    int& Gems() { return game->Get<Progress>().Almazes; }
    void Save() { game->First<SaveToCloud>().SaveGame(); }

    // The game points to both web and platform, so it is declared after them and destroyed first.
    ScriptedWeb web;
    MemoryGameServices platform;
    std::optional<TestGame> game;
};

TEST_F(Sync, NothingIsSavedUntilTheAccountHasBeenRead) {
    // The ways to fail are a failure without an HTTP status, a server error, a page that is not
    // JSON, a JSON that reports an error and a JSON that breaks off.
    for (const HttpReply& reply : {ScriptedWeb::Fails(), ScriptedWeb::Fails(500), ScriptedWeb::Says("<html>"),
                                   ScriptedWeb::Says(R"({"status":"error"})"), ScriptedWeb::Says(R"({"Almazes":)")}) {
        web.replies["get_data.php"] = reply;
        web.answered.clear();
        Start(100, "ACCOUNT").ExpectError("Failed to load data");
        Save();
        game->StepSeconds(61);
        game->GetGame().Leave();
        // One read at the start and one retry within the 61 seconds. Neither the explicit save nor
        // leaving may send anything, as it could replace an account that nobody has seen.
        EXPECT_EQ(web.answered["get_data.php"].size(), 2U);
        EXPECT_THAT(web.Saves(), IsEmpty()) << reply.body;
        EXPECT_EQ(Gems(), 5);
    }
    web.replies["get_data.php"] = ScriptedWeb::Says(Payload(9, 120));
    // The loop's last game is still running. It began with 100 seconds and has played about 61
    // more, so the server's 120 lose and the 5 gems stay. Now that a read has succeeded, they are
    // saved.
    game->StepSeconds(60);
    EXPECT_THAT(web.Saves(), ElementsAre(StartsWith(R"({"Almazes":5,)"))) << "the retried read has played less";
}

TEST_F(Sync, AtTheStartTheLongerPlayedStandsButALoginAlwaysWins) {
    // Equal play time leaves the device's 5 gems alone, while a single second more on the server
    // brings its 9.
    for (const auto& [server_seconds, gems] : {std::pair{100, 5}, {101, 9}}) {
        web.replies["get_data.php"] = ScriptedWeb::Says(Payload(9, server_seconds));
        Start(100, "ACCOUNT");
        EXPECT_EQ(Gems(), gems);
    }
    // One second against the device's 100 would lose at a start, but here the player logs in by
    // hand. The preferences are checked to show that the account's values, play time included,
    // have reached the device's storage.
    web.replies["get_data.php"] = ScriptedWeb::Says(Payload(9, 1));
    SubmitLogin(Start(100), "ann", "secret");
    game->Step(5);
    EXPECT_EQ(game->Get<Preferences>().GetInt("Almazes"), 9);
    EXPECT_EQ(game->Get<Preferences>().GetFloat("TimePlayedInSeconds"), 1);
}

TEST_F(Sync, TheGemsOfACutOffMatchSurviveTheAutomaticLogin) {
    SubmitLogin(Start(100), "ann", "secret");
    game->Step(5);
    // The first payload gives 9 + 13 = 22. The second names no gems, so the 22 on the device stand
    // and another 13 make 35.
    const std::pair<const char*, int> cases[] = {{R"({"Almazes":9,"NickName":"Elsewhere"})", 9 + 13},
                                                 {R"({"NickName":"Elsewhere"})", 9 + 13 + 13}};
    for (const auto& [payload, gems] : cases) {
        web.replies["get_data.php"] = ScriptedWeb::Says(payload);
        game->device.storage.saved["LostAlmazes"] = 13;
        game->KillAndRestart();
        game->Step(5);
        EXPECT_THAT(web.Saves().back(), StartsWith(fmt::format(R"({{"Almazes":{},)", gems)));
        // The changed name shows that the payload was really applied, also when it brought no
        // gems.
        EXPECT_EQ(game->Find("NameField").Require<InputField>().Value, "Elsewhere");
    }
}

TEST_F(Sync, APayloadBeyondTheLimitIsNotSent) {
    Start(100, "ACCOUNT").ExpectError("Save data is too large! Size: 2621441 bytes.");
    std::string& name = game->Get<Progress>().NickName;
    // The first save shows how long a payload is with the present name. Padding by the difference,
    // at one byte for each letter, makes the next one exactly 2,621,440 bytes long.
    name.append(2'621'440 - web.Saves().at(0).size(), 'a');
    // The first round saves at the limit. The name then grows by one letter, so the second is a
    // byte too long, is reported and leaves the first as the last one sent.
    for (int save = 0; save < 2; ++save, name += 'a') {
        Save();
        game->Step(2);
    }
    EXPECT_EQ(web.Saves().back().size(), 2'621'440U);
}

TEST_F(Sync, SavesGoOneAtATimeAndLeavingWaitsForThem) {
    Start(100, "ACCOUNT");
    web.answered.clear();
    // Keeps the successful reply for later and makes saves hang from here on, so the save of 6
    // gems stays under way while 7 and 8 are asked for.
    const HttpReply success = std::exchange(web.replies["save_data.php"], ScriptedWeb::Hangs());
    for (const int gems : {6, 7, 8}) {
        Gems() = gems;
        Save();
        game->Step();
    }
    EXPECT_TRUE(game->Get<Lifecycle>().IsExitDelayed());
    web.replies["save_data.php"] = success;
    Gems() = 9;
    game->GetGame().Leave();
    // The 6 belongs to the save that was under way and the 9 to the state on leaving. The states
    // between them are skipped, because a later save carries everything they held.
    EXPECT_THAT(web.Saves(), ElementsAre(StartsWith(R"({"Almazes":6,)"), StartsWith(R"({"Almazes":9,)")));
}

TEST_F(Sync, APayloadIsTakenFieldByFieldAndRepaired) {
    web.replies["get_data.php"] = ScriptedWeb::Says(
        R"({"timePlayedInSeconds":60,"Almazes":null,"SpellsUpgr":"x","WeapUpgrDamage":[9],"WeaponSlots":[2,99],)"
        R"("NickName":"Bartholomew the Great","IsQORUsed":true,"Forgotten":1})");
    // With no time played on the device, the payload's 60 seconds win and its fields are applied.
    Start(0, "ACCOUNT");
    EXPECT_TRUE(game->Logged("Error applying field 'SpellsUpgr'"));
    const auto& tables = game->Get<WeaponTables>();
    // The weapon tables are worked out anew from the repaired upgrades, so a loaded payload takes
    // effect without a restart.
    EXPECT_FLOAT_EQ(tables.WeapDamage[0], 6);
    EXPECT_EQ(game->Get<Progress>().WeapUpgrDamage.size(), 50U);

    const std::string saved = web.Saves().at(0);
    // The null leaves the 5 gems. Slot 99 becomes 1 and the absent slots are filled in, while the
    // upgrade of 9 is lowered to 4 and its list is extended to 50 entries.
    EXPECT_THAT(saved, StartsWith(R"({"Almazes":5,"WeaponSlots":[2,1,17,5,12,8],"WeapUpgrDamage":[4,0,)"));
    EXPECT_THAT(saved, HasSubstr(R"(],"timePlayedInSeconds":60.0,"SpellsUpgr":[1,0,0,1,)"));
    // The name is cut to its first ten characters.
    EXPECT_THAT(saved, HasSubstr(R"(],"NickName":"Bartholome","IsCardBuyed":[)"));
    EXPECT_THAT(saved,
                testing::EndsWith(
                    R"(],"IsSpell3Unlocked":true,"IsWitchUnlocked":true,"ReferralCount":0,)"
                    R"("IsNewSpellSystem":false,"IsNewSpellSystemIos":false,"IsTelegaUsed":false,"IsQORUsed":true})"));
}

TEST_F(Sync, ACopyThatDoesNotParseChangesNothingAndIsToldInTheParsersWords) {
    // The text breaks off after a colon. The gems come before the break, yet they must not be
    // applied on their own.
    TestGame& fresh = StartOnPlatform(5, R"({"Almazes":9,"timePlayedInSeconds":})");
    fresh.ExpectError("Failed to parse cloud data for comparison: [json.exception.parse_error.101] parse error at");
    fresh.ExpectError("Error during JSON deserialization: [json.exception.parse_error.101] parse error at");
    EXPECT_EQ(Gems(), 5);
}

TEST_F(Sync, ThePlatformsCopyRestoresADeviceThatHasPlayedLess) {
    struct Case {
        float local_seconds;
        std::string copy;
        int gems;
        bool notice;
    };
    // Against 100 seconds, 101 win and 100 do not. A copy without a play time is taken by a device
    // with 5 seconds, and without a notice, but not by one with 12. The tagged format may use a
    // decimal comma: "100,5" is read as 100.5, which beats 100.
    const Case cases[] = {
        {100, Payload(9, 101), 9, true},
        {100, Payload(9, 100), 5, false},
        {100, "{}", 5, false},
        {5, R"({"Almazes":9})", 9, false},
        {12, R"({"Almazes":9})", 5, false},
        {100, "<Almazes> 9</Almazes><timePlayedInSeconds>100,5</timePlayedInSeconds>", 9, true},
    };
    for (const Case& each : cases) {
        StartOnPlatform(each.local_seconds, each.copy);
        EXPECT_EQ(Gems(), each.gems) << each.copy;
        EXPECT_EQ(game->Sees("restored from the cloud"), each.notice) << each.copy;
        // Whichever side stood, the platform's copy is afterwards written again from what the
        // device now holds.
        EXPECT_THAT(platform.saved.data, StartsWith(fmt::format(R"({{"Almazes":{},"WeaponSlots")", each.gems)));
    }
    EXPECT_EQ(platform.saved.played_seconds, 100.5F);

    // With 9999 seconds this copy would win if it were read again.
    platform.saved.data = Payload(77, 9999);
    game->KillAndRestart();
    game->Step(5);
    EXPECT_EQ(Gems(), 9) << "the copy is read once for each installation";
}

TEST_F(Sync, TheTaggedFormatIsReadUpToItsFirstMistake) {
    StartOnPlatform(
        0, "<IsTelegaUsed>1</IsTelegaUsed><IsSpell3Unlocked>yes</IsSpell3Unlocked><IsCardBuyed>1||1</IsCardBuyed>")
        .ExpectError("Error during old data migration");
    // Fields are taken in the reader's order, not the text's: the cards come last in the text but
    // are applied, while IsTelegaUsed comes first and is not reached after the mistake. In "1||1"
    // the empty place counts as 0.
    const auto& progress = game->Get<Progress>();
    EXPECT_THAT(std::span(progress.IsCardBuyed).first(4), ElementsAre(1, 0, 1, 0));
    EXPECT_FALSE(progress.IsTelegaUsed);
}

TEST_F(Sync, ACopyThatCouldNotBeReadIsNotOverwritten) {
    // One read is refused and the other never finishes, since a newly made Answered is not done.
    // The 25 seconds pass before the explicit save, which must still leave the copy alone.
    for (const Asked<std::string>& answer :
         {RefuseAtOnce<std::string>("offline"), std::make_shared<const Answered<std::string>>()}) {
        platform.read_answer = answer;
        StartOnPlatform(100, Payload(9, 5000)).StepSeconds(25);
        Save();
        EXPECT_EQ(platform.saved.data, Payload(9, 5000));
        platform.read_answer = nullptr;
        // The read is tried again while the game runs, and the copy's 5000 seconds then beat the
        // device's 100.
        game->StepSeconds(40);
        EXPECT_EQ(Gems(), 9);
    }
    platform.open_answer = RefuseAtOnce("offline");
    StartOnPlatform(100, Payload(9, 5000));
    EXPECT_TRUE(game->Logged("Error opening file for loading: offline"));
    EXPECT_EQ(Gems(), 5);
}

TEST_F(Sync, BehindAnAccountTheCopyIsLeftAloneWhileItHasPlayedLonger) {
    // The test keeps this pointer so that it can finish the read later, after the account has been
    // read and saved.
    const auto slow_read = std::make_shared<Answered<std::string>>();
    platform.read_answer = slow_read;
    platform.player_id = "player";
    platform.saved.data = Payload(9, 150);
    Start(100);
    ASSERT_EQ(web.Saves().size(), 1U);
    *slow_read = {true, "", platform.saved.data};
    game->Step(5);
    // The copy has played 150 seconds against 100, but with an account linked it is not applied.
    // It is not overwritten either, as that would lose the longer play.
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(platform.saved.data, Payload(9, 150));

    // After 121 more seconds the device has played about 221, more than the copy's 150, so the
    // copy may now be replaced.
    game->StepSeconds(121);
    EXPECT_THAT(platform.saved.data, StartsWith(R"({"Almazes":5,)"));
}

TEST_F(Sync, AProfileBegunAfreshOnSavesThatCouldNotBeReadReplacesNoOtherCopy) {
    struct Case {
        const char* linking;
        bool is_linked;
        int gems;
    };
    const Case cases[] = {{R"({"status":"success","game_id":"LINKED"})", true, 7},
                          {R"({"status":"error","message":"down"})", false, 9}};
    for (const auto& [linking, is_linked, gems] : cases) {
        TemporaryFolder folder;
        // A file of question marks is no SQLite database, so the storage counts as damaged and the
        // profile begins empty.
        folder.Write("preferences.db", std::string(4096, '?'));
        const Log quiet([](LogLevel /*level*/, std::string_view /*line*/) {});
        SqliteStorage storage(folder.PathOf("preferences.db"), quiet);
        web.replies["auth_google.php"] = ScriptedWeb::Says(linking);
        web.replies["get_data.php"] = ScriptedWeb::Says(Payload(7, 3000));
        web.answered.clear();
        platform.player_id = "player";
        platform.saved.data = Payload(9, 5000);
        TestSetup setup = web.Serving();
        setup.equip = [&](Device& device) {
            device.storage = &storage;
            device.game_services = &platform;
        };
        game.emplace(setup);
        if (!is_linked) game->ExpectError("auth_google.php");
        game->StepSeconds(130);
        game->GetGame().Leave();

        EXPECT_TRUE(storage.WasDamaged());
        // A linked account supplies its 7 gems; when linking fails, the platform's copy supplies
        // its 9.
        EXPECT_EQ(Gems(), gems) << linking;
        EXPECT_EQ(web.Saves().empty(), !is_linked) << linking;
        // The fresh profile alone would have played only about 130 seconds, so a copy with 3000 or
        // more was built on progress that had been read.
        for (const std::string& copy : web.Saves()) EXPECT_GE(ProgressPayload::PlayTime(copy), 3000) << copy;
        EXPECT_GE(ProgressPayload::PlayTime(platform.saved.data), 3000) << platform.saved.data;
    }
}

}  // namespace
}  // namespace holdout
