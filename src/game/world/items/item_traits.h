#pragma once

#include "engine/data/description.h"

namespace holdout {

class SoundClip;

/// What an item's template says about its kind. The flags may be combined; ranges are squared distances.
struct ItemTraits {
    float MaxHp = 100;
    int AlmazesReward = 1;         ///< Gems for each zombie player when it falls.
    int MoneyRewardForZombie = 1;  ///< Coins for the player whose zombie struck it.

    // Its place in a chain of upgrades; 0 outside that chain.
    int BarricadeLevel = 0;
    int TurretLevel = 0;
    int MineLevel = 0;

    bool IsFactory = false;
    bool IsHealingStation = false;
    bool IsRepairStation = false;
    bool IsAmmoStation = false;
    bool IsAlarm = false;
    bool IsUfLamp = false;       ///< Reveals and burns invisible zombies.
    bool IsPrimanka = false;     ///< A bait. As a mine it blasts only when it is destroyed.
    bool IsNeedDefence = false;  ///< The level is lost with it.
    bool IsBuildByAdmin = false;
    bool IsHasTime = false;  ///< It cannot stand without a `TimeToDie`.
    float DmgToZombie = 0;   ///< What striking it costs a zombie.

    // Mines.
    bool IsMine = false;
    bool IsForBig = false;  ///< Only big zombies set it off.
    float MineDistance = 100;
    float BoomDistance = 400;
    float MineDmg = 10;
    const Object* BoomEffect = nullptr;  ///< Without one it does not blast.
    const SoundClip* BoomSound = nullptr;
    float ShakePower = 1;
    bool IsAzot = false;     ///< Its blast freezes, and so does striking it.
    bool IsAcid = false;     ///< Its blast poisons.
    bool IsPetarda = false;  ///< Its blast stuns.
    bool noEffectOnBig = false;

    // Wells.
    bool IsKolodec = false;      ///< A hero draws the water.
    bool IsAutoKolodec = false;  ///< The water comes by itself.
    float KolodecTimeToReload = 2;
    int KolodecWaterAdd = 1;

    // Looks.
    std::vector<Handle<Object>> ItemDamages;  ///< From whole to broken; one is shown.
    Handle<Object> Model;                     ///< What flashes when there are no stages.
    Handle<Object> Model2;

    static void Describe(Description<ItemTraits>& d);
};

/// Buildings and zombies are balanced for parties up to this size, and treat larger ones the same.
inline constexpr int kLargestCountedParty = 4;

/// How much more a party of heroes must face: the zombies' health grows by it, and so does the damage of the mines
/// and turrets that meet them. One hero keeps 1; each counts 0.6, so four or more give 2.4.
float PartyFactor(int heroes);

}  // namespace holdout
