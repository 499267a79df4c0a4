/*
 * Plays several games against one another through a relay in memory, stepping them in turn within
 * one thread. Create and Join log games in and tap through the online menu, StartLevel moves the
 * room to a level, and Await steps the room until a condition holds. Whoever needs the host asks
 * Host, which searches the games anew because the role can pass on. The free functions below look
 * at one game's view of the players.
 */
#include "tests/support/test_room.h"

#include "game/net/game_data.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

TestGame& TestRoom::LogIn(int number) {
    // The games live in a list, so the references handed out stay valid while others join or are
    // removed.
    TestGame& game =
        games.emplace_back(TestSetup{.seed = static_cast<uint64_t>(number), .relay = &relay, .equip = equip});
    game.Get<Progress>().NickName = fmt::format("P{}", number);
    game.Call("GeneralObj", "GeneralScr", "ConnectToMultiplayer");
    Await([&] { return game.Scene() == SceneName::kOnlineMenu; });
    return game;
}

TestGame& TestRoom::Create(const RoomSettings& options) {
    TestGame& host = LogIn(1);
    host.Get<GameData>().GameRoomSettings = options;
    host.Tap("CreateBt");
    Await([&] { return host.Scene() != SceneName::kOnlineMenu; });
    return host;
}

TestGame& TestRoom::Join(int number) {
    const std::string name = Host().Get<MarveskNetwork>().RoomName;
    TestGame& game = LogIn(number);
    game.Tap("JoinByNumberBt");
    game.Type(name);
    Await([&] { return game.Scene() == Host().Scene(); });
    return game;
}

void TestRoom::StartLevel(const std::string& level) {
    // A million seconds is over eleven days of game time, so the wave waits until CallWave skips
    // the break.
    constexpr float kEndlessBreak = 1e6F;
    Host().Call("GeneralObj", "GeneralScr", "GoToLevel", level);
    Await([&] { return std::ranges::all_of(games, [&](TestGame& game) { return game.Scene() == level; }); });
    Host().First<ZombieRespawnSystemScr>().TimeToWave = kEndlessBreak;
    Run(1.5F);
}

void TestRoom::Play(int players, const RoomSettings& options) {
    Create(options);
    for (int number = 2; number <= players; ++number) Join(number);
    StartLevel();
}

void TestRoom::Kill(const TestGame& game) {
    // The connection belongs to the game, so it must be cut before the game is destroyed. The
    // caller's reference is dead afterwards.
    relay.Cut(game.Get<Transport>());
    games.remove_if([&](const TestGame& each) { return &each == &game; });
}

void TestRoom::Step() {
    relay.Step();
    for (TestGame& game : games) {
        // Health is refilled before the frame, so a hit taken in that frame stays visible until
        // the next step.
        if (HeroScr* hero = is_harmless ? LocalHero(game.GetApp()) : nullptr) hero->Hp = hero->MaxHp;
        game.Step();
    }
}

void TestRoom::Run(float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) Step();
}

void TestRoom::Await(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and once more after the last, so ten seconds
    // allow FramesIn(10) steps.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == FramesIn(seconds)) Fail("what the test waits for does not happen");
        Step();
    }
    // One more step for the whole room, even when the condition held at once, lets the games act
    // on the new state.
    Step();
}

TestGame& TestRoom::Host() {
    const auto host = std::ranges::find_if(games, [](TestGame& game) { return game.Get<Match>().IsHost(); });
    if (host == games.end()) Fail("the room has no host");
    return *host;
}

int IdOf(const TestGame& game) { return game.Get<MarveskNetwork>().UserID; }

HeroScr& OwnHero(const TestGame& game) { return game.Get<Match>().HeroObj->Require<HeroScr>(); }

HeroScr* HeroSeen(const TestGame& viewer, const TestGame& owner) {
    return HeroOfPlayer(viewer.GetWorld(), IdOf(owner));
}

ZombiesScr* ZombieSeen(const TestGame& viewer, const TestGame& owner) {
    return ZombieOfPlayer(viewer.GetWorld(), IdOf(owner));
}

void CallWave(const TestGame& host) { host.First<ZombieRespawnSystemScr>().SkipTime(); }

ZombiesScr& BuyWalker(TestRoom& room, TestGame& game) {
    // StartLevel leaves an endless break, so a wave must have been called, or this wait runs out
    // and fails.
    room.Await([&] { return game.Has("ZombieWindow") && !game.First<ZombieRespawnSystemScr>().IsBreak(); });
    game.Tap("BuyWalker");
    // Steps this game alone between the taps; the relay and the other games stand still.
    game.Step();
    game.Tap("RiseBt");
    return game.Get<Match>().HeroZombObj->Require<ZombiesScr>();
}

}  // namespace holdout
