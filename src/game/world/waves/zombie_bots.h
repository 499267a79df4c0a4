#pragma once

#include "engine/core/routine.h"

namespace holdout {

class ZombieRespawnSystemScr;

/// Sends the bot zombie heroes, in rooms that ask for them, once the heroes have built enough to be worth it.
class ZombieBots {
public:
    /// How many come at once against buildings that are worth so many gems.
    static int BotsFor(float economy);

    explicit ZombieBots(ZombieRespawnSystemScr& waves) : waves_(waves) {}

    /// Runs for as long as the level does.
    Routine SpawnZombieHeroesLoop();
    /// Sends one of the bots that are not out already.
    void TrySpawnRandomObject();

private:
    int BotsDue() const;
    float CurrentHeroesEconomy() const;

    ZombieRespawnSystemScr& waves_;
};

}  // namespace holdout
