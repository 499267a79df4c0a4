#pragma once

#include <string_view>

namespace holdout {

template <class T>
class Description;

/// A hero's timed states, in frames left; each is on while it is 1 or more. They count down on the owner's
/// device only. Everywhere else they are rebuilt from `StatusByte`, every frame.
struct HeroStatus {
    int TimeRun = 0;            ///< Sprint.
    int TimeIceShoot = 0;       ///< Bullets freeze.
    int TimeShip = 0;           ///< Thorns.
    int TimePoison = 0;         ///< Walks slowly.
    int TimeJilet = 0;          ///< Vest.
    int TimeOchki = 0;          ///< Keen sight: bullets hurt more.
    int TimeHeavyShoot = 0;     ///< Bullets stun.
    int TimeScream = 0;         ///< Frenzy: twice the rate of fire.
    int TimeProklyt = 0;        ///< Cursed: cannot cast.
    int TimeShield = 0;         ///< Force field.
    int TimeVampire = 0;        ///< Hits heal.
    int TimeImYours = 0;        ///< Vanished.
    int TimeExplodeBuls = 0;    ///< Bullets blast.
    int TimeBleeding = 0;       ///< From a dog's bite.
    int timePirateSpeedUp = 0;  ///< Near a pirate.
    int timeSnailDefence = 0;   ///< In the snail's shell.

    // The level of the spell that last set each timer. Other devices are not told.
    int RunUpgrade = 0;
    int IceUpgrade = 0;
    int ShipUpgrade = 0;
    int JiletUpgrade = 0;
    int OchkiUpgrade = 0;
    int HeavyUpgrade = 0;
    int ScreamUpgrade = 0;
    int ShieldUpgrade = 0;
    int VampireUpgrade = 0;
    int ImYoursUpgrade = 0;
    int ExplodeBulsUpgrade = 0;

    /// Sixteen bits: one for each timer that is on, in the order above.
    int StatusByte = 0;

    struct Timer {
        std::string_view name;
        int HeroStatus::*frames;
        int replica_frames;  ///< What a replica reads while the bit is set.
    };

    bool IsCursed() const { return TimeProklyt > 0; }
    bool IsVanished() const { return TimeImYours > 0; }

    /// Takes one frame off every running timer.
    void CountDown();
    void PackStatusByte();
    void UnpackStatusByte();

    static void Describe(Description<HeroStatus>& d);
};

}  // namespace holdout
