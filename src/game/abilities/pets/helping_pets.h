#pragma once

#include "game/abilities/pets/pet_script.h"

// The pets that help without hurting zombies. Every device runs an ability, and changes only what is its own.
namespace holdout {

class CoconScr;

/// Flies high, and shows the healing that its owner's bullets bring.
class BatPetScript final : public PetScript {
public:
    bool isWaiting = false;  ///< It has shown the healing a moment ago.

    void CreateParticle();
    void OnOwnersBulletHit() override { CreateParticle(); }

    static void Describe(Description<BatPetScript>& d);

private:
    void Start() override;
};

class FoxPetScript final : public PetScript {
public:
    /// Shows the curse leaving. The button lifts it, because only the owner's device can.
    void RemoveCurse();

    static void Describe(Description<FoxPetScript>& d);
};

/// The watcher.
class BigEyePetScript final : public PetScript {
public:
    /// Reveals the invisible zombies of the whole level.
    void MakeAllVisible();

    static void Describe(Description<BigEyePetScript>& d);
};

class DinoPetScript final : public PetScript {
public:
    static constexpr int kWoodPerSale = 100;

    int coinAmount = 0;

    void SellWoodForCoins();

    static void Describe(Description<DinoPetScript>& d);
};

class SnailPetScript final : public PetScript {
public:
    int defenceTime = 0;  ///< Seconds.

    /// For a while the owner walks at half speed and is hard to hurt.
    void SnailDefence();

    static void Describe(Description<SnailPetScript>& d);
};

class MushroomPetScript final : public PetScript {
public:
    int damageInSeconds = 0;
    int coinsToGive = 0;

    /// Shortens the life of the cocoon nearest to the mushroom, and the host pays the owner for it.
    void MushroomEatsCocoon();

    static void Describe(Description<MushroomPetScript>& d);

private:
    void Nibble(CoconScr& cocoon);
    void PayOwner();
};

}  // namespace holdout
