#pragma once

#include "engine/core/component.h"
#include "game/state/farm_save.h"
#include "game/state/kept_in.h"
#include "game/world/waves/zomb_respawn.h"

namespace holdout {

struct ZombFarmClass {
    const Object* ZombObj = nullptr;
    float Difficult = 0;

    static void Describe(Description<ZombFarmClass>& d);
};

struct ZombHeroClass {
    const Object* ZombHeroObj = nullptr;
    float Difficult = 0;           ///< Its weight in the draw.
    float PlayerMoneyTrigger = 0;  ///< The farmer's coins must exceed it.
    float DiamondTrigger = 0;      ///< The farmer's gems must reach it.

    static void Describe(Description<ZombHeroClass>& d);
};

/// The farm's spawner. It has no table: the richer the farm, the more and the harder the zombies that come
/// after each quiet spell. It also herds the sheep. Its children are the spawn points; times are seconds.
class ZombFarmSpawnScr final : public Component, public IZombRespawn, public KeptIn<FarmSave> {
public:
    std::vector<ZombFarmClass> ZombFarmClassList;  ///< From the easiest to the hardest.
    std::vector<ZombHeroClass> ZombHeroClassList;
    Handle<Object> WaveTx;
    float TimeBetweenWaves = 120;
    float HeroSpawnInterval = 1200;
    int MaxTotalZombies = 15;
    int RecentHeroesLimit = 3;
    float MaxZombieAliveTime = 120;
    bool DisableSpawn = false;  ///< Everything is counted, and nothing is created.

    bool IsWave = false;
    int CountSpawns = 0;            ///< Rounds left in the wave.
    float CurTimer = 0;             ///< Since the last round.
    float CurTimeBetweenWaves = 0;  ///< Since the last zombie.
    float HeroSpawnTimer = 0;       ///< Since the last bots.

    int GetZombsCount() const;
    /// The wealth: coins and gems in stock and in the plots' harvests, with a gem as ten thousand coins.
    int CalcPlayerPow() const;
    /// A guest takes the host's word.
    void FollowHost(bool is_wave, int zombies);

    void WaveStart();
    /// One round: fills the field up to what the wealth calls for.
    void Spawn();
    void SpawnZombieHero();

    Object& transform() override { return Self(); }
    void SaveTo(FarmSave& record) const override;
    void RestoreFrom(const FarmSave& record) override;

    static void Describe(Description<ZombFarmSpawnScr>& d);

private:
    void Start() override;
    void Update() override;

    void ReviveInPeace();
    void RunWave();
    void ShowCount(int zombies) const;
    /// The fourth root of the wealth, by which everything grows.
    float Strength() const;
    float CalculateMaxDiffZombies() const;
    float CalculateMaxCountZombies() const;
    std::vector<int> AvailableHeroes() const;
    int SelectHeroBasedOnDifficulty(const std::vector<int>& availableHeroes) const;
    void Release(const Object* zombie);

    std::optional<StalemateBreaker> stalemate_;
    std::vector<int> recent_heroes_;
    float round_seconds_ = 3;
    int peace_frames_ = 0;
    int hardest_kind_ = 0;
};

}  // namespace holdout
