#pragma once

#include "game/net/room_settings.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_game.h"

namespace holdout {

struct ArenaSetup {
    /// The wave table: a shipped one, or one of those in arena.cpp. Without one no zombie comes by itself.
    std::string waves;
    RoomSettings room;
    Head head = Head::None;
    uint64_t seed = 1;
};

/// A match on a bare field, for tests of what fights there. The hero stands at the origin and holds its fire.
/// The spawn points lie 60 to the north, east and west.
class Arena : public TestGame {
public:
    explicit Arena(const ArenaSetup& setup = {});

    HeroScr& Hero() const { return *LocalHero(GetApp()); }
    ZombieRespawnSystemScr& Waves() const { return First<ZombieRespawnSystemScr>(); }
    int& Coins() const { return Get<Match>().Money[Resource::Coins]; }

    /// A zombie of the catalogue. It starts with the next frame.
    ZombiesScr& AddZombie(Dop kind, Vec3 position);
    /// One that has started, and neither moves nor attacks for a minute.
    ZombiesScr& AddStunnedZombie(Dop kind, Vec3 position);
    /// Makes the local player a zombie of this kind, beside the hero.
    ZombiesScr& PlayAs(Dop kind, Vec3 position);
    /// The replica of another player's hero, which has started.
    HeroScr& AddOtherHero(Vec3 position);
    /// A plain item of 1000 health, 8 wide, 7 tall and 2 deep, which has dropped into place.
    ItemScr& AddItem(Vec3 position);
    /// A solid piece of scenery, 12 tall.
    Object& AddWall(Vec3 position, float width, float depth);

    /// From now on the rules take this device for the host, or for a client, of a room. Nothing is connected.
    void PretendOnline(bool is_host);
};

}  // namespace holdout
