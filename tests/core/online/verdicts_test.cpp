/*
 * Runs several games in one shared room and checks what one player's victory, defeat, kick or
 * departure does to the others. TestRoom holds the games; index 0 is the host, later indices are
 * guests. A test changes state in one game, lets the room run so that the news can travel, and
 * then reads state or windows, often in another game. Rejoin is the shared path for tests about
 * what a returning guest keeps.
 */
#include "engine/graphics/mesh_renderer.h"
#include "game/net/game_data.h"
#include "game/state/controller.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

ZombieRespawnSystemScr& WavesOf(const TestGame& game) { return game.First<ZombieRespawnSystemScr>(); }

/// Leaves the room by the title screen, and enters it again.
void Rejoin(TestRoom& room, TestGame& game) {
    // Copied before the title loads, because the way back in is by this name.
    const std::string name = game.Get<MarveskNetwork>().RoomName;
    game.Call("GeneralObj", "GeneralScr", "GoToLevel", "Main1Menu");
    room.Run(0.2F);
    game.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    room.Await([&] { return game.Scene() == SceneName::kOnlineMenu; });
    game.Call("GeneralObj", "MarveskNetwork", "ConnectToMatch", name);
    // Being in the level does not yet mean having the old state back: callers run the room further
    // before they read the hero.
    room.Await([&] { return game.Get<Match>().InLevel(); });
}

TEST(OnlineVerdict, AHumanHostsVictoryIsEveryHerosToo) {
    TestRoom room;
    room.Play(2);
    // Set in the host's game alone, so the guest's window has to come by way of the room.
    WavesOf(room[0]).IsWavesEnd = true;
    room.Await([&] { return room[1].Has("VictoryWindObj"); });
    EXPECT_FALSE(room[1].Has("RestartBt"));
    room[1].Tap("MenuBt");
    room.Await([&] { return room[1].Scene() == SceneName::kTitle; });
}

TEST(OnlineVerdict, AZombieHostsVictoryPaysTheHeroesNothing) {
    TestRoom room;
    room.Play(2);
    room[0].Call("GeneralObj", "GeneralScr", "BeZombie");
    room.Run(1);
    room[0].Get<Match>().IsVictory = true;
    room.Run(1);
    EXPECT_TRUE(room[0].Has("VictoryWindObj"));
    EXPECT_EQ(WavesOf(room[1]).CurrentWave, 1);
    EXPECT_EQ(room[1].Get<Progress>().Almazes, Progress::kFirstAlmazes);
}

TEST(OnlineVerdict, ALostDefenceEndsTheMatchForEveryone) {
    TestRoom room;
    room.Play(2);
    CallWave(room[0]);
    room[0].Get<Controller>().DefeatDefence();
    room.Await([&] { return room[0].Has("DefeatWindObj") && room[1].Has("DefeatWindObj"); });
}

TEST(OnlineVerdict, AKickedPlayerWhoGivesUpAtOnceIsStillKicked) {
    TestRoom room;
    room.Play(2, {.IsKickEnabled = true});
    room[0].Get<Controller>().PlayerKick(IdOf(room[1]));
    // A tenth of a second puts the guest's own surrender right behind the kick. The kick must
    // still be what is recorded.
    room.Run(0.1F);
    room[1].Call("GeneralObj", "GeneralScr", "Surrend");
    room.Run(1);
    EXPECT_TRUE(room[1].Get<Match>().IsKicked);
    EXPECT_FALSE(room[1].Get<Match>().IsMultiplayer);
}

TEST(Mines, AreHiddenFromAZombiePlayerWhoCannotCurse) {
    TestRoom room;
    room.Play(2);
    room[0].Spawn("Mine1", {30, 0, 0}).Require<ItemScr>().MineSleepTime = 1000;
    room[0].Spawn("BaitMine", {-30, 0, 0}).Require<ItemScr>().MineSleepTime = 1000;
    const auto mines_seen = [&](const TestGame& game) {
        // Lets a change of side or spell reach the renderers before they are counted, so a call
        // also moves the room on by 1.1 seconds.
        room.Run(1.1F);
        int seen = 0;
        for (const ItemScr& item : game.GetWorld().All<ItemScr>()) {
            seen += item.Self().GetComponentInChildren<MeshRenderer>()->IsEnabled() ? 1 : 0;
        }
        return seen;
    };
    room[1].Call("GeneralObj", "GeneralScr", "BeZombie");
    CallWave(room[0]);
    const Handle<ZombiesScr> zombie = BuyWalker(room, room[1]);
    zombie->Hp = zombie->MaxHp = 10000;
    EXPECT_EQ(mines_seen(room[1]), 1);
    EXPECT_EQ(mines_seen(room[0]), 2);
    // The same zombie goes from seeing one mine to seeing both through its spell alone.
    zombie->SpellIdx = ZombieSpell::Curse;
    EXPECT_EQ(mines_seen(room[1]), 2);
}

TEST(Rejoining, RestoresTheHeroButNotTheGems) {
    TestRoom room;
    room.Play(2);
    TestGame& guest = room[1];
    const int carbine = static_cast<int>(Weapon::Carbine);
    OwnHero(guest).WeaponAt(carbine)->IsBuyed = true;
    OwnHero(guest).Hp = 37;
    guest.Get<Match>().Money = {{0, 2, 3, 4, 5, 6}};
    room.Run(1.1F);

    Rejoin(room, guest);
    room.Run(0.5F);
    EXPECT_EQ(OwnHero(guest).Hp, 37);
    EXPECT_TRUE(OwnHero(guest).WeaponAt(carbine)->IsBuyed);
    // The amounts went in as 0, 2, 3, 4, 5, 6: the middle four come back, the last is 0 again, and
    // the first is left open.
    EXPECT_THAT(guest.Get<Match>().Money.amounts, testing::ElementsAre(testing::_, 2, 3, 4, 5, 0));
    OwnHero(guest).WeaponIndex = carbine;
    room.Run(0.5F);
    // Only IsBuyed was set on the carbine, so its ammunition has to be supplied after the return.
    EXPECT_GT(OwnHero(guest).CurrentWeapon()->Ammo, 0);
}

TEST(Rejoining, AfterPlayingAZombieIsAsADeadHeroWhoNeitherLosesNorIsPaid) {
    TestRoom room;
    room.Play(2);
    TestGame& guest = room[1];
    guest.Get<Match>().Money[Resource::Wood] = 50;
    room.Run(1.1F);
    guest.Call("GeneralObj", "GeneralScr", "BeZombie");
    room.Run(1.1F);
    WavesOf(room[0]).CurrentWave = 9;
    CallWave(room[0]);

    Rejoin(room, guest);
    room.Run(1.5F);
    EXPECT_TRUE(OwnHero(guest).IsDie);
    EXPECT_EQ(guest.Get<Match>().Money[Resource::Wood], 0);
    EXPECT_FALSE(guest.Get<Match>().IsDefeat);
    guest.Call("GeneralObj", "GeneralScr", "Surrend");
    room.Run(0.1F);
    // Surrendering as this dead hero pays nothing, even though the host's wave counter was set to
    // 9.
    EXPECT_EQ(guest.Get<Progress>().Almazes, Progress::kFirstAlmazes);
}

TEST(FarmGuest, NeverTouchesItsOwnFarm) {
    const std::string own_farm = FarmSave{.IsSaved = true, .HeroHp = 5, .CountSheeps = 3}.ToJson();
    for (const bool is_lost : {false, true}) {
        TestRoom room;
        TestGame& host = room.Create({.GlobalGameMode = GlobalGameModeType::Farm});
        // LogIn stops short of the room, so the guest's own farm can be stored before it connects.
        TestGame& guest = room.LogIn(2);
        guest.Get<Preferences>().SetString("FarmSave", own_farm);
        guest.Call("GeneralObj", "MarveskNetwork", "ConnectToMatch", host.Get<MarveskNetwork>().RoomName);
        room.Await([&] { return guest.Scene() == SceneName::kFarm; });
        room.Run(1.5F);
        // The guest's own save holds 5 health, so full health shows that it was not loaded for the
        // visit.
        EXPECT_EQ(OwnHero(guest).Hp, OwnHero(guest).MaxHp);

        OwnHero(guest).Hp = OwnHero(host).Hp = is_lost ? 0 : 1;
        room.Run(1);
        guest.Call("GeneralObj", "GeneralScr", "Surrend");
        room.Run(3);
        EXPECT_EQ(guest.Get<Preferences>().GetString("FarmSave"), own_farm);
    }
}

TEST(RoomSize, FollowsTheModeAndClosesTheLobbyAtSix) {
    TestRoom room;
    TestGame& host = room.Create();
    for (int number = 2; number <= 6; ++number) room.Join(number);
    // The comma runs the room first and reads IsOpen afterwards, so a call gives the state once
    // the latest change has settled.
    const auto is_open = [&] { return room.Run(0.2F), host.Get<MarveskNetwork>().CurrentRoom()->IsOpen; };
    EXPECT_FALSE(is_open());
    room.StartLevel();
    // The same six players fill the lobby but not the level, until the change of mode brings the
    // limit to 6.
    EXPECT_TRUE(is_open());
    host.Call("GeneralObj", "GeneralScr", "ToggleGameMode");
    EXPECT_FALSE(is_open());
    EXPECT_EQ(room[5].Get<GameData>().GameRoomSettings.MaxPlayers, 6);
}

}  // namespace
}  // namespace holdout
