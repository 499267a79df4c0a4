/*
 * Enters the pets, the pet button and the summoned things in the registry.
 */
#include "game/abilities/register.h"

#include "engine/data/registry.h"
#include "game/abilities/pets/fighting_pets.h"
#include "game/abilities/pets/helping_pets.h"
#include "game/abilities/pets/pet_spell_script.h"
#include "game/abilities/pets/pet_summons.h"
#include "game/abilities/pets/timer_pets.h"

namespace holdout {

// ChargingBeast and TimerPet are not listed, being abstract: the registry gets the final classes,
// and DeerPetSpell brings in the fields of its base through Describe.
void RegisterPets(Registry& registry) {
    registry.Add<PetScript, PetSpellScript, DeerPetSpell, DragonFireballScript>();
    registry.Add<HenPetScript, RobikPetScript, SheepPetScript>();
    registry.Add<DogPetScript, BeePetScript, DragonPetScript, SlayerPetScript>();
    registry.Add<BatPetScript, FoxPetScript, BigEyePetScript, DinoPetScript, SnailPetScript, MushroomPetScript>();
}

}  // namespace holdout
