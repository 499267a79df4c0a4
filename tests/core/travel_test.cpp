/*
 * Checks how a restart moves the players of a room: from the host it takes everyone along, from a
 * guest it means leaving for the title.
 */
#include "game/state/match.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

// The handle of the old hero turns empty once its level is gone. Without that condition the level
// before the restart could pass at once, so callers must take the handle before they restart.
bool IsPlaying(const TestGame& game, const Handle<Object>& old_hero) {
    const auto& match = game.Get<Match>();
    return game.Scene() == "Level100" && match.IsLoadedStartLevel && match.HeroObj && !old_hero;
}

TEST(RoomTravel, TheHostRestartsWithTheRoomAndAGuestWhoRestartsLeavesIt) {
    TestRoom room;
    room.Play(2);
    TestGame& host = room[0];
    TestGame& guest = room[1];
    const Handle<Object> host_hero = host.Get<Match>().HeroObj;
    const Handle<Object> guest_hero = guest.Get<Match>().HeroObj;

    host.Call("GeneralObj", "GeneralScr", "RestartLevelCheckClient");
    room.Await([&] { return IsPlaying(host, host_hero) && IsPlaying(guest, guest_hero); });
    room.Run(1);
    EXPECT_TRUE(guest.Get<Match>().IsMultiplayer);
    EXPECT_EQ(host.Get<Match>().PlayersNumber, 2);

    guest.Call("GeneralObj", "GeneralScr", "RestartLevelCheckClient");
    room.Await([&] { return guest.Scene() == SceneName::kTitle; });
    room.Run(1);
    EXPECT_FALSE(guest.Get<Match>().IsMultiplayer);
    EXPECT_EQ(host.Scene(), "Level100");
    EXPECT_EQ(host.Get<Match>().PlayersNumber, 1);
}

}  // namespace
}  // namespace holdout
