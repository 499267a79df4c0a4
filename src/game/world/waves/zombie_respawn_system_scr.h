#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/world/waves/wave_table.h"
#include "game/world/waves/zomb_respawn.h"
#include "game/world/waves/zombie_bots.h"

namespace holdout {

class WaveTxScr;
struct WaveMessage;
struct ZombStruct;

/// A level's waves: counts the breaks down, releases the zombies of the wave table, and ends when the table does.
/// The device with authority decides everything; the others follow its messages.
class ZombieRespawnSystemScr final : public Component, public IZombRespawn {
public:
    /// `TimeToWave` while a wave runs.
    static constexpr float kRunning = -1;

    std::string CsvName = "Level1";
    std::string CsvHardName = "Level1";
    /// How far to either side of a spawn point a zombie may appear.
    float RandomXPosition = 0;
    float RandomZPosition = 0;
    Handle<WaveTxScr> WaveTxTr;
    Handle<Object> WaveTitleTxTr;
    bool DisableSpawn = false;
    bool IsDisableAutoshoot = false;

    float TimeToWave = 5;        ///< Frames left of the break; at 0 the wave starts.
    int CurrentWave = 1;         ///< The running or the coming one.
    int ZombiesCount = 0;        ///< Those alive and those still to come.
    int ServerZombiesCount = 0;  ///< The host's last count, from which a new host carries on.
    bool IsWavesEnd = false;

    bool IsBreak() const { return TimeToWave > 0; }
    /// The skip button: ends the break.
    void SkipTime();
    /// Takes the host's word for the clock, the count and the wave.
    void GetWaveTimer(const WaveMessage& message);
    /// Creates a zombie at one of the spawn points that are in use.
    Object& Spawn(const Object* zombie);
    /// Strikes one zombie off those still to come.
    void MinusZomb();

    Object& transform() override { return Self(); }

    static void Describe(Description<ZombieRespawnSystemScr>& d);

private:
    void Start() override;
    void Update() override;

    bool LoadTable();
    void Check(Checker& checker) const;
    Wave* WaveNow();
    const std::vector<ZombStruct>& Kinds() const;

    void CountBreakDown();
    void StartWave();
    void SpawnZombies();
    void RunWave(Wave& wave);
    int MostAlive(const Wave& wave, int player_zombies) const;
    void SpawnNext(Wave& wave);
    void CloseWave();
    void PayHordeForWave() const;
    void TakeOver(Wave& wave);
    void TellRoom() const;

    std::vector<Wave> waves_;
    std::vector<Wave> waves_at_start_;
    ZombieBots bots_{*this};
    /// A big zombie holds the count at its first frame, where the farm's holds it at none.
    StalemateBreaker stalemate_{60 * kFramesPerSecond, 1};
};

/// Leads to the running wave system: `Get<ZombRespSyst>().ZRS`. Empty on the farm and in menus.
struct ZombRespSyst {
    Handle<ZombieRespawnSystemScr> ZRS;

    void MinusZomb() const {
        if (ZRS) ZRS->MinusZomb();
    }
};

}  // namespace holdout
