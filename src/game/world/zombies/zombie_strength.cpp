/*
 * Multiplies a zombie's health, damage and speed by every row of a table that applies to its room.
 * It must run once for each zombie and before health is first filled from MaxHp, as
 * ZombiesScr::Start does.
 */
#include "game/world/zombies/zombie_strength.h"

#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/world/items/item_traits.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ScaleToRoom(ZombiesScr& zombie) {
    struct Scaling {
        bool applies;
        float health, damage, speed;
    };
    const RoomSettings& room = zombie.Get<GameData>().GameRoomSettings;
    const std::initializer_list<Scaling> scalings{
        {room.IsWeakZombies, 0.5F, 0.5F, 1},
        {true, PartyFactor(zombie.Get<Match>().HeroesCount), 1, 1},
        {zombie.Get<EventSettings>().IsMegaHard, 10, 100, 1},
        {room.IsZombDmgX5 && !zombie.IsClient, 1, 3, 1},
        {room.IsZombHpX5 && !zombie.IsClient, 3, 1, 1},
        {room.IsFastZombies && !zombie.IsClient, 1, 1, 2},
        {room.IsHard && zombie.IsZombHero, 2, 1, 1},
    };
    // Factors stack: a Dmg of 4 with both IsWeakZombies and IsZombDmgX5 becomes 4 * 0.5 * 3 = 6.
    for (const Scaling& scaling : scalings) {
        if (!scaling.applies) continue;
        zombie.MaxHp *= scaling.health;
        zombie.Dmg *= scaling.damage;
        zombie.Speed *= scaling.speed;
    }
}

}  // namespace holdout
