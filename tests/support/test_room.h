#pragma once

#include <gmock/gmock.h>

#include <list>

#include "game/net/marvesk_network.h"
#include "game/net/room_settings.h"
#include "game/state/match.h"
#include "tests/support/memory_relay.h"
#include "tests/support/test_game.h"

namespace holdout {

class HeroScr;
class ZombiesScr;

/// Whole games in one room of a relay in memory. They enter through the real menus.
class TestRoom {
public:
    explicit TestRoom(uint32_t seed = 1) : relay(seed) {}

    /// A new game in the online menu. Its number makes its seed, its device and its nickname, "P" and the number.
    TestGame& LogIn(int number);
    /// The first game creates the room, and waits in the lobby.
    TestGame& Create(const RoomSettings& options = {});
    TestGame& Join(int number);
    /// Takes the room to a level. The first wave does not come until it is called.
    void StartLevel(const std::string& level = "Level100");
    /// All of the above, for so many players.
    void Play(int players, const RoomSettings& options = {});
    /// The game's process dies.
    void Kill(const TestGame& game);

    void Run(float seconds);
    /// Fails the test unless the condition comes to hold.
    void Await(const std::function<bool()>& condition, float seconds = 10);

    TestGame& operator[](int index) { return *std::next(games.begin(), index); }
    TestGame& Host();

    MemoryRelay relay;
    std::list<TestGame> games;
    /// Keeps every hero at full health.
    bool is_harmless = false;
    /// Changes the device of each game that logs in, before it starts.
    std::function<void(Device&)> equip;

private:
    void Step();
};

int IdOf(const TestGame& game);
HeroScr& OwnHero(const TestGame& game);
/// The copy that `viewer` has of the hero, or the zombie, of `owner`; null when it has none.
HeroScr* HeroSeen(const TestGame& viewer, const TestGame& owner);
ZombiesScr* ZombieSeen(const TestGame& viewer, const TestGame& owner);
void CallWave(const TestGame& host);
/// Buys the free zombie, by tapping, once the zombie window has opened.
ZombiesScr& BuyWalker(TestRoom& room, TestGame& game);

/// Sends any message at all, as a tampered game could.
template <class T>
void Forge(const TestGame& sender, T message) {
    sender.Get<MarveskNetwork>().SendMess(std::move(message));
}

}  // namespace holdout
