/*
 * Maps a hero's pet to the function that performs its ability. Use performs it on the player's own
 * device and then sends the kind of pet; GetPetSpell finds the sender's hero and performs the same
 * there. Both go through Perform, which ignores a kind without a row in kAbilities and a hero
 * whose pet object is gone.
 */
#include "game/abilities/pets/pet_abilities.h"

#include "game/abilities/pets/fighting_pets.h"
#include "game/abilities/pets/helping_pets.h"
#include "game/abilities/pets/pet_summons.h"
#include "game/state/catalogue.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

// Taking the method as a template argument makes each pairing a plain function that fits
// Ability::perform. It relies on Perform having checked owner.pet, and a pet without the script
// ignores the request.
template <class Script, void (Script::*kDeed)()>
void AskPet(HeroScr& owner) {
    if (auto* script = owner.pet->GetComponent<Script>()) (script->*kDeed)();
}

// The stag is an object separate from the pet, so it has to be told its hero.
void CallStag(HeroScr& owner) {
    const Object* stag = owner.Get<Catalogue>().DopObjects[Dop::DeerCharge];
    owner.Instantiate(stag, Flat(owner.Position()), kNoRotation).Require<DeerPetSpell>().heroT = owner.Self();
}

struct Ability {
    Pet pet;
    void (*perform)(HeroScr& owner);
};

constexpr auto kAbilities = std::to_array<Ability>({
    {Pet::Dog, AskPet<DogPetScript, &DogPetScript::DeathBite>},
    {Pet::Bee, AskPet<BeePetScript, &BeePetScript::BeeSting>},
    {Pet::Dragon, AskPet<DragonPetScript, &DragonPetScript::Fireball>},
    {Pet::Fox, AskPet<FoxPetScript, &FoxPetScript::RemoveCurse>},
    {Pet::Watcher, AskPet<BigEyePetScript, &BigEyePetScript::MakeAllVisible>},
    {Pet::Dino, AskPet<DinoPetScript, &DinoPetScript::SellWoodForCoins>},
    {Pet::Snail, AskPet<SnailPetScript, &SnailPetScript::SnailDefence>},
    {Pet::Deer, CallStag},
    {Pet::Mushroom, AskPet<MushroomPetScript, &MushroomPetScript::MushroomEatsCocoon>},
    {Pet::Reaper, AskPet<SlayerPetScript, &SlayerPetScript::SlayerZombiesKill>},
});

void Perform(HeroScr& owner) {
    const auto* ability = std::ranges::find(kAbilities, owner.PetIndex, &Ability::pet);
    if (ability != kAbilities.end() && owner.pet) ability->perform(owner);
}

}  // namespace

void PetAbilities::Use(HeroScr& hero) const {
    if (hero.Has(Pet::Fox)) hero.TimeProklyt = 0;
    Perform(hero);
    app_.Get<Outbox>().Send(PetSpellMessage{hero.PetIndex});
}

void PetAbilities::GetPetSpell(const PetSpellMessage& use, int sender) const {
    HeroScr* owner = HeroOfPlayer(app_.GetWorld(), sender);
    if (owner != nullptr && owner->Has(use.pet)) Perform(*owner);
}

}  // namespace holdout
