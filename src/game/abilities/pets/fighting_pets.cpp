/*
 * Carries out the abilities of the dog, bee, dragon and reaper. Each returns at once without an
 * owner; otherwise it picks targets by their distance from the owner, acts, and then shows an
 * effect and plays a sound even if no zombie was found. Dog, bee and reaper hurt through Strike,
 * which shows the blow wherever it runs but takes health only from a zombie that obeys abilities
 * there. The dragon hands its damage to a fireball instead.
 */
#include "game/abilities/pets/fighting_pets.h"

#include "engine/data/description.h"
#include "game/abilities/pets/pet_summons.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

void Strike(ZombiesScr& zombie, float damage) {
    constexpr float kEffectHeight = 12;
    zombie.Get<Effects>().ShowAbove(Effect::PetStrike, zombie.Self(), kEffectHeight);
    if (zombie.ObeysAbilities()) zombie.Hp -= damage;
}

// The reaper's filter for NearestFew, stricter than the plain sight test that the bee uses.
bool CanBeReaped(const ZombiesScr& zombie) {
    return zombie.IsInSight() && !zombie.IsBig && !zombie.IsZombHero && !zombie.IsNoEffects;
}

}  // namespace

void DogPetScript::Describe(Description<DogPetScript>& d) {
    d.Base<PetScript>();
    d.Field("biteDamage", &DogPetScript::biteDamage);
    d.Method("DeathBite", &DogPetScript::DeathBite);
}

void DogPetScript::DeathBite() {
    if (!ownerHS) return;
    if (ZombiesScr* zombie = NearestZombieInSight(GetWorld(), Area::Below(ownerHS->Position(), kReachSquared)))
        Strike(*zombie, biteDamage);
    Show(Effect::DogBark, kOverPet);
    Utter(Sound::DogBark);
}

void BeePetScript::Describe(Description<BeePetScript>& d) {
    d.Base<PetScript>();
    d.Field("howManyZombiesSting", &BeePetScript::howManyZombiesSting);
    d.Field("stingDamage", &BeePetScript::stingDamage);
    d.Field("poisonedTime", &BeePetScript::poisonedTime);
    d.Method("BeeSting", &BeePetScript::BeeSting);
}

void BeePetScript::BeeSting() {
    if (!ownerHS) return;
    const Area reach = Area::UpTo(ownerHS->Position(), kReachSquared);
    for (ZombiesScr& zombie :
         NearestFew<ZombiesScr>(GetWorld(), reach, howManyZombiesSting, &ZombiesScr::IsInSight, Ties::NewestFirst)) {
        Strike(zombie, stingDamage);
        // Strike's own check covers just the health, so the poison needs this one too. The time is
        // set and not added, so a second sting restarts it.
        if (zombie.ObeysAbilities()) zombie.TimePoison = poisonedTime;
    }
    Show(Effect::BeeBuzz, kOverPet);
    Utter(Sound::BeeSting);
}

void DragonPetScript::Describe(Description<DragonPetScript>& d) {
    d.Base<PetScript>();
    d.Field("damage", &DragonPetScript::damage);
    d.Method("Fireball", &DragonPetScript::Fireball);
}

void DragonPetScript::Fireball() {
    constexpr float kDropHeight = 30;
    constexpr float kBreathHeight = 6;
    if (!ownerHS) return;
    // The area has no limit here; the owner's position serves to rank the zombies by distance.
    const ZombiesScr* zombie = NearestZombieInSight(GetWorld(), Area::Anywhere(ownerHS->Position()));
    const Vec3 target = Flat(zombie != nullptr ? zombie->Position() : ownerHS->Position());
    Object& fireball = Instantiate(Get<Catalogue>().DopObjects[Dop::DragonFireball], target + kUp * kDropHeight);
    fireball.Require<DragonFireballScript>().damage = damage;
    Show(Effect::DragonBreath, kBreathHeight);
    Utter(Sound::DragonBreath);
}

void SlayerPetScript::Describe(Description<SlayerPetScript>& d) {
    d.Base<PetScript>();
    d.Field("howManyZombiesToKill", &SlayerPetScript::howManyZombiesToKill);
    d.Method("SlayerZombiesKill", &SlayerPetScript::SlayerZombiesKill);
}

// The damage is a fixed 200, so a zombie with 250 Hp is left with 50.
void SlayerPetScript::SlayerZombiesKill() {
    constexpr float kDamage = 200;
    constexpr float kRingScale = 12;
    if (!ownerHS) return;
    const Area reach = Area::UpTo(ownerHS->Position(), kReachSquared);
    for (ZombiesScr& zombie :
         NearestFew<ZombiesScr>(GetWorld(), reach, howManyZombiesToKill, CanBeReaped, Ties::NewestFirst))
        Strike(zombie, kDamage);
    ShowRing(kRingScale);
    Show(Effect::ReaperSwing, kOverPet);
    Utter(Sound::Reaper);
}

}  // namespace holdout
