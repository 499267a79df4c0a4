#pragma once

#include "game/abilities/pets/pet_script.h"

// The pets whose ability strikes zombies. Every device runs it and shows it; a zombie is hurt where it obeys abilities.
namespace holdout {

class DogPetScript final : public PetScript {
public:
    float biteDamage = 0;

    /// Bites the zombie nearest to the owner.
    void DeathBite();

    static void Describe(Description<DogPetScript>& d);
};

class BeePetScript final : public PetScript {
public:
    int howManyZombiesSting = 0;
    float stingDamage = 0;
    int poisonedTime = 0;  ///< Frames.

    /// Stings and poisons the zombies nearest to the owner.
    void BeeSting();

    static void Describe(Description<BeePetScript>& d);
};

class DragonPetScript final : public PetScript {
public:
    float damage = 0;

    /// Drops a fireball on the nearest zombie, however far, or on the owner when there is none.
    void Fireball();

    static void Describe(Description<DragonPetScript>& d);
};

/// The reaper.
class SlayerPetScript final : public PetScript {
public:
    int howManyZombiesToKill = 0;

    /// Cuts down the small zombies nearest to the owner.
    void SlayerZombiesKill();

    static void Describe(Description<SlayerPetScript>& d);
};

}  // namespace holdout
