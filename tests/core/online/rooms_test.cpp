/*
 * Takes games through the menus into rooms and out again: connecting, choosing from the list,
 * joining before or during a match, being kicked and losing the host. Apart from the first test,
 * which holds a relay of its own, the games meet through the one inside TestRoom. Tests wait with
 * Await for a state that must come, and with Run for a fixed time when they check that something
 * did not happen. Several depend on which game is stepped and when, because that decides which
 * messages have been seen.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/online/join_handshake.h"
#include "game/core/online/room_messages.h"
#include "game/core/travel.h"
#include "game/net/game_data.h"
#include "game/net/network_core.h"
#include "game/net/room_settings_forms.h"
#include "game/state/controller.h"
#include "game/state/progress.h"
#include "game/ui/lobby/connect_list_bt_scr.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_pen.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(Connecting, WithoutAServerOrAfterCancellingTheMenuIsUsableAgain) {
    MemoryRelay relay;
    TestGame game({.relay = &relay});
    // With nobody listening the attempt fails. The button is locked while the attempt is under way
    // and has to be free again two steps later, together with the message.
    relay.SetListening(false);
    game.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    EXPECT_FALSE(game.CanTap("OnlineBt"));
    game.Step(2);
    EXPECT_TRUE(game.CanTap("OnlineBt") && game.Sees("cannot be reached"));

    relay.SetListening(true);
    // The delay keeps the second attempt pending long enough for CancelBt to be tapped. It is
    // lifted before the third attempt, which shows that a cancelled one leaves nothing behind that
    // blocks the next.
    relay.SetDelay(60, 60);
    game.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    game.Step();
    game.Tap("CancelBt");
    relay.SetDelay(0, 0);
    EXPECT_TRUE(game.CanTap("OnlineBt"));
    game.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    EXPECT_TRUE(game.StepUntil([&] { return game.Scene() == SceneName::kOnlineMenu; }));
}

TEST(OnlineMenu, JoinsOnlyByAWholeNumberAndCreatesTheKindOfRoomThatIsChosen) {
    TestRoom room;
    TestGame& game = room.LogIn(1);
    game.Tap("JoinByNumberBt");
    game.Type("1234");
    const Object& join = game.Find("JoinBt");
    EXPECT_EQ(join.Child(0).Require<Text>().Value, "<color=#F36464>OK</color>");
    EXPECT_FALSE(join.Require<Button>().Interactable);
    game.Tap("NumberField");
    // No tap on JoinBt follows: typing the five characters is enough to send the request. No such
    // room exists, so the menu has to report that and stay usable.
    game.Type("1234x");
    room.Run(0.2F);
    EXPECT_TRUE(game.Sees("not available") && game.CanTap("CreateBt"));

    // This is a reference into the settings, so it shows the choice after the taps below and not
    // the one before them.
    const GlobalGameModeType& kind = game.Get<GameData>().GameRoomSettings.GlobalGameMode;
    // One step left and two right end one place to the right of the start, which tries both arrows
    // on the way to Farm.
    for (const char* arrow : {"KindLeft", "KindRight", "KindRight"}) game.Tap(arrow);
    EXPECT_EQ(kind, GlobalGameModeType::Farm);
    EXPECT_EQ(game.Find("Kind").Require<Text>().Value, "Farm");
    game.Tap("CreateBt");
    room.Await([&] { return game.Scene() == SceneName::kFarm; });
}

TEST(RoomList, PutsTheFullestRoomFirstAndSurvivesOneThatIsGone) {
    TestRoom room;
    room.Create();
    room.Join(2);
    TestGame& loner = room.LogIn(3);
    // The mode decides how many players a room takes: the list shows 2/12 for the first room and
    // 1/6 for this Survival one.
    loner.Get<GameData>().GameRoomSettings.GameMode = GameModeType::Survival;
    loner.Tap("CreateBt");
    TestGame& browser = room.LogIn(4);
    browser.Tap("RoomListBt");
    room.Run(0.5F);
    const Object& list = browser.Find("Content");
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).Require<ConnectListBtScr>().PlayersCount, 2);
    EXPECT_TRUE(browser.Sees("2/12 🧟") && browser.Sees("x0.9"));
    EXPECT_THAT(list.Child(1).Child(0).Require<Text>().Value, EndsWith("<color=yellow>1/6"));
    EXPECT_THAT(FindTextFaults(browser.GetApp()), IsEmpty());

    // The browser's list was filled before this, so its second entry now points to a room that is
    // gone. Tapping it must give a message and leave the first entry working.
    room.Kill(loner);
    browser.Tap(*list.Children()[1]);
    room.Run(0.2F);
    EXPECT_TRUE(browser.Sees("not available"));
    browser.Tap(*list.Children()[0]);
    room.Await([&] { return browser.Scene() == SceneName::kLobby; });
    room.Run(0.2F);
    EXPECT_TRUE(room[0].Sees(": P4"));
}

TEST(RoomList, ShowsTheNameThatARoomWasGivenAsPlainText) {
    TestRoom room;
    TestGame& host = room.LogIn(1);
    // The room is made through NetworkCore directly, as that is where its name can be set. The
    // version and the settings are copied from the host's own game.
    Room named;
    named.Name = "<color=red>Trap</color>";
    named.AppVersion = host.First<NetworkCore>().AppVersion;
    named.GameMode = JsonHelper::Serialize(host.Get<GameData>().GameRoomSettings);
    named.MaxPlayers = 4;
    host.First<NetworkCore>().CreateRoom(named);
    TestGame& browser = room.LogIn(2);
    browser.Tap("RoomListBt");
    room.Run(0.5F);
    // The opening bracket is left out of the search on purpose, so the check holds whether it is
    // dropped or shown. What matters is that the rest of the tag appears as text and does not
    // colour the name.
    EXPECT_TRUE(browser.Sees("color=red>Trap"));
}

TEST(Joining, ASurvivalRoomStaysSurvivalAndMakesNobodyAZombie) {
    TestRoom room;
    room.Play(3, {.GameMode = GameModeType::Survival});
    TestGame& late = room.Join(4);
    // An order to join the horde would need time to arrive and take effect, so the newcomer is
    // checked after 2.5 seconds and not at once.
    room.Run(2.5F);
    EXPECT_EQ(late.Get<GameData>().GameRoomSettings.GameMode, GameModeType::Survival);
    EXPECT_TRUE(late.Get<Match>().IsIamHuman);
}

/// The host names the level and gives the order together, and a slow device may load the level for long.
TEST(Joining, AnOrderToJoinTheHordeWaitsForTheLevel) {
    TestRoom room;
    TestGame& host = room.Create();
    TestGame& guest = room.Join(2);
    room.Run(1);
    host.Get<JoinHandshake>().SendChangeClass(IdOf(guest));
    // The order is already with the guest for these 3 seconds in the lobby. It must neither run
    // out nor take effect before the level is there.
    room.Run(3);
    room.StartLevel();
    EXPECT_TRUE(guest.Get<Match>().IsIamHuman);
    room.Run(1);
    EXPECT_FALSE(guest.Get<Match>().IsIamHuman);
    EXPECT_TRUE(host.Get<Match>().IsIamHuman);
}

/// The guest has no such level, and the host goes on to one that the guest has, without an order.
TEST(Joining, AnOrderToJoinTheHordeEndsWithALevelThatCouldNotBeLoaded) {
    // The order may reach the guest before or after the level that fails, and in both cases it
    // must not survive into the next level.
    for (const bool is_order_first : {false, true}) {
        SCOPED_TRACE(is_order_first ? "the order first" : "the level first");
        TestRoom room;
        TestGame& host = room.Create();
        TestGame& guest = room.Join(2);
        // A game fails its test when it logs an error, so the one that the missing level causes
        // has to be announced beforehand.
        guest.ExpectError("Не удалось НАЧАТЬ загрузку Level сцены: LevelElsewhere");
        room.Run(1);
        if (is_order_first) host.Get<JoinHandshake>().SendChangeClass(IdOf(guest));
        Forge(host, SceneMessage{"LevelElsewhere"});
        room.Run(0.5F);
        if (!is_order_first) host.Get<JoinHandshake>().SendChangeClass(IdOf(guest));
        room.Run(1);
        room.StartLevel();
        room.Run(3);
        EXPECT_TRUE(guest.Get<Match>().InLevel());
        EXPECT_TRUE(guest.Get<Match>().IsIamHuman);
    }
}

TEST(Joining, AQuestionThatArrivesWhileTheLevelLoadsIsAnswered) {
    TestRoom room;
    TestGame& host = room.Create();
    TestGame& guest = room.Join(2);
    host.Call("GeneralObj", "GeneralScr", "GoToLevel", "Level100");
    // Only the guest is stepped. The host therefore does not get on with its loading, and the
    // question below reaches it in the middle of that.
    guest.Step();
    ASSERT_EQ(guest.Scene(), SceneName::kLobby) << "it does not know the host yet, and so has missed the order";
    Forge(guest, AskRoomMessage{});
    room.Run(0.2F);
    EXPECT_TRUE(host.Logged("Send Room To User"));
}

TEST(Joining, ANewcomerWhoseHostDiesSilentlyIsFetchedByTheNextOne) {
    TestRoom room;
    room.Play(2);
    TestGame& late = room.LogIn(3);
    late.Get<MarveskNetwork>().ConnectToMatch(room[0].Get<MarveskNetwork>().RoomName);
    // The host is left out of the stepping, so it stays in the room but never answers the
    // newcomer. Killing it afterwards leaves the welcome to room[1], which must take over as host
    // and bring the newcomer into the level.
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        for (TestGame* awake : {&room[1], &late}) awake->Step();
    }
    room.Kill(room[0]);
    room.Await([&] { return late.Get<Match>().InLevel(); });
}

TEST(Leaving, TheRoomForgetsTheDeviceAndALostConnectionPaysOnce) {
    TestRoom room;
    room.Play(2);
    TestGame& guest = room[1];
    room[0].First<ZombieRespawnSystemScr>().CurrentWave = 5;
    guest.Get<Match>().Money[Resource::Gems] = 7;
    room.Run(1.1F);
    // The host's dictionary holds the guest but not the host itself, so it must be empty once the
    // guest is gone.
    ASSERT_EQ(room[0].Get<Match>().PlayersGUIDict.size(), 1U);

    const int gems = guest.Get<Progress>().Almazes;
    const float factor = guest.Get<GameData>().GameRoomSettings.levelKoef;
    room.relay.Cut(guest.Get<Transport>());
    room.Run(3);
    EXPECT_TRUE(guest.Has("Disscon1WindObj"));
    // The two parts are cut to whole numbers separately: a factor of 0.55 would give 5 + 3 = 8,
    // where the cut sum would give 9. Comparing for equality also catches a loss that is paid
    // twice.
    EXPECT_EQ(guest.Get<Progress>().Almazes - gems, static_cast<int>(10 * factor) + static_cast<int>(7 * factor));
    EXPECT_EQ(HeroSeen(room[0], guest), nullptr);
    EXPECT_THAT(room[0].Get<Match>().PlayersGUIDict, IsEmpty());
}

/// Each room numbers its players anew, so the second room's player 2 is somebody else.
TEST(Leaving, AHostInANewRoomBarsTheDeviceThatHasTheKickedIdThere) {
    TestRoom room;
    TestGame& host = room.Create({.IsKickEnabled = true});
    const TestGame& earlier = room.Join(2);
    room.Run(1.1F);
    host.Tap("BackBt");
    host.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    room.Await([&] { return host.Scene() == SceneName::kOnlineMenu; });
    host.Tap("CreateBt");
    room.Await([&] { return host.Scene() == SceneName::kLobby; });

    TestGame& later = room.LogIn(3);
    later.Tap("JoinByNumberBt");
    later.Type(host.Get<MarveskNetwork>().RoomName);
    room.Run(1.1F);
    // The test means something only if both devices had the same id, each in its own room. A
    // record kept from the first room would then lead the kick to the wrong device.
    ASSERT_EQ(IdOf(later), IdOf(earlier));
    host.Get<Controller>().PlayerKick(IdOf(later));
    // The bar is kept by the device's MyGui and not by the player id, which the next room hands
    // out again.
    EXPECT_THAT(host.Get<Match>().BlackList, ElementsAre(later.Get<Match>().MyGui));
}

TEST(FarmRoom, AGuestSeesTheFarmAndLeavesWithItsHost) {
    TestRoom room;
    TestGame& host = room.Create({.GlobalGameMode = GlobalGameModeType::Farm});
    host.Get<Match>().Money[Resource::Water] = 9;
    host.Spawn("PlotWheat", {20, 0, 10}).Require<FarmScr>().IsReady = true;
    TestGame& guest = room.Join(2);
    room.Run(1.5F);
    EXPECT_TRUE(guest.First<FarmScr>().IsReady);
    EXPECT_EQ(guest.Get<Match>().Money[Resource::Water], 9);

    guest.First<FarmScr>().Grab();
    ReleaseSheep(host.GetApp());
    room.Run(0.5F);
    EXPECT_FALSE(host.First<FarmScr>().IsReady);
    // The equality also shows that the guest had no coins before and that the harvest was paid to
    // it once.
    EXPECT_EQ(guest.Get<Match>().Money[Resource::Coins], guest.First<FarmScr>().MoneyGet[Resource::Coins]);
    EXPECT_EQ(guest.Count<SheepScr>(), 1);

    room.Kill(host);
    // A farm does not pass to a guest as a match does: when the host is gone, the guest goes back
    // to the title.
    room.Await([&] { return guest.Scene() == SceneName::kTitle; });
}

}  // namespace
}  // namespace holdout
