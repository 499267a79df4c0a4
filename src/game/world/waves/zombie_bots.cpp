/*
 * Sends bot zombies at random intervals for as long as the level runs. Each round `BotsDue` checks
 * the room, the break and the wave, and turns the worth of the items into a number;
 * `TrySpawnRandomObject` is then called that many times and spawns through the wave system.
 */
#include "game/world/waves/zombie_bots.h"

#include "game/foundation/string_tools.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr std::array kBots{Dop::BotNester, Dop::BotHexer, Dop::BotMender, Dop::BotLeech, Dop::BotHoundmaster};

bool IsOut(World& world, const Object& bot) {
    for (const ZombiesScr& zombie : world.All<ZombiesScr>()) {
        // A spawned bot is recognised by its name, which contains the template's. Zombies marked
        // `IsClient` do not count.
        if (!zombie.IsClient && Contains(zombie.Self().Name(), bot.Name())) return true;
    }
    return false;
}

}  // namespace

// Worth up to 14 brings none. Above that, 15 gives 2/8, raised to 1 bot; 30 gives 17/8, rounded up
// to 3; 50 gives 37/8, held at 4.
int ZombieBots::BotsFor(float economy) {
    constexpr float kBeneathNotice = 14;
    constexpr float kWorthPerBot = 8;
    constexpr float kMostBots = 4;
    if (economy <= kBeneathNotice) return 0;
    return static_cast<int>(std::ceil(std::clamp((economy - kBeneathNotice + 1) / kWorthPerBot, 1.0F, kMostBots)));
}

Routine ZombieBots::SpawnZombieHeroesLoop() {
    constexpr float kShortestLook = 6;
    constexpr float kShortestRest = 60;
    constexpr float kLongestRest = 360;
    Random& random = waves_.Get<Random>();
    while (true) {
        const int bots = BotsDue();
        for (int sent = 0; sent < bots; ++sent) TrySpawnRandomObject();
        // The wait is 60 to 360 seconds after a round with bots due, but 6 to 60 after one
        // without, so a change in the conditions is noticed fairly soon.
        co_await Seconds(bots > 0 ? random.Range(kShortestRest, kLongestRest)
                                  : random.Range(kShortestLook, kShortestRest));
    }
}

void ZombieBots::TrySpawnRandomObject() {
    std::vector<const Object*> candidates;
    for (const Dop kind : kBots) {
        const Object* bot = waves_.Get<Catalogue>().DopObjects[kind];
        if (bot != nullptr && !IsOut(waves_.GetWorld(), *bot)) candidates.push_back(bot);
    }
    // With every kind out or absent from the catalogue, nothing is spawned.
    if (!candidates.empty()) waves_.Spawn(waves_.Get<Random>().Pick(candidates));
}

int ZombieBots::BotsDue() const {
    constexpr int kFirstWaveWithBots = 3;
    const bool is_wanted =
        waves_.Get<Match>().HasAuthority() && waves_.Get<GameData>().GameRoomSettings.IsZombieHeroesBots;
    if (!is_wanted || waves_.IsBreak() || waves_.CurrentWave < kFirstWaveWithBots) return 0;
    return BotsFor(CurrentHeroesEconomy());
}

/// Late in a match bots come even to heroes who have built nothing.
float ZombieBots::CurrentHeroesEconomy() const {
    constexpr int kFirstLateWave = 16;
    constexpr float kLateEconomy = 30;
    float economy = 0;
    for (const ItemScr& item : waves_.All<ItemScr>()) economy += static_cast<float>(item.AlmazesReward);
    // The floor of 30 makes `BotsFor` return at least 3 from wave 16 on.
    return waves_.CurrentWave >= kFirstLateWave ? std::max(economy, kLateEconomy) : economy;
}

}  // namespace holdout
