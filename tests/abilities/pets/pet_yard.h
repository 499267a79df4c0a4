/*
 * Gives the pet tests a training ground entered with a chosen pet, with short ways to reach that
 * pet, its button and the match's stock. UsePet takes any TestGame, so the tests with several
 * devices share it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/abilities/pets/pet_script.h"
#include "game/abilities/pets/pet_spell_script.h"
#include "game/state/match.h"
#include "tests/support/training_ground.h"

namespace holdout {

inline constexpr const char* kPetButton = "PetSpellBt";

/// Ends the cooldown and taps the pet's button.
inline void UsePet(TestGame& game) {
    game.First<PetSpellScript>().currentSpellTimer = 0;
    // The game needs a step to act on the zeroed timer before the tap.
    game.Step();
    game.Tap(kPetButton);
}

/// The training ground, entered with a pet.
class PetYard : public TrainingGround {
public:
    explicit PetYard(Pet pet) : TrainingGround({.pet = pet}) {}

    PetScript& Animal() const { return Hero().pet->Require<PetScript>(); }
    float DistanceToAnimal() const { return glm::length(Flat(Animal().Position() - Hero().Position())); }
    bool IsButtonOn() const { return Find(kPetButton).Require<Button>().Interactable; }
    int& Stock(Resource resource) const { return Get<Match>().Money[resource]; }

    // Holds only for a zombie whose health was set to kDummyHealth.
    static float HarmTo(const ZombiesScr& dummy) { return kDummyHealth - dummy.Hp; }
};

}  // namespace holdout
