/*
 * Carries out the abilities of the pets that do not fight. The bat reacts to its owner's bullet
 * hits; the others run when the pet is used, and return at once without an owner. Effects and
 * sounds appear wherever an ability runs, but shared values are guarded: IsClient protects the
 * money and the snail's defence time, and HasAuthority the cocoon's timer and the pay.
 */
#include "game/abilities/pets/helping_pets.h"

#include "engine/data/description.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void BatPetScript::Describe(Description<BatPetScript>& d) {
    d.Base<PetScript>();
    d.Field("isWaiting", &BatPetScript::isWaiting);
    d.Method("CreateParticle", &BatPetScript::CreateParticle);
}

void BatPetScript::Start() {
    constexpr float kFlyingHeight = 8;
    // Walking heads for flattened goals, so the height given once here lasts.
    Self().SetPosition(Position() + kUp * kFlyingHeight);
    PetScript::Start();
}

void BatPetScript::CreateParticle() {
    constexpr float kSecondsBetweenEffects = 3;
    constexpr float kEffectHeight = 1;
    constexpr Vec3 kEffectScale{2};
    // However fast the owner shoots, at most one effect appears in three seconds, and none while
    // its health is full. No health is changed here.
    if (isWaiting || !ownerHS || ownerHS->Hp >= ownerHS->MaxHp) return;
    isWaiting = true;
    Show(Effect::BatHeal, kEffectHeight, kEffectScale);
    After(kSecondsBetweenEffects, [this] { isWaiting = false; });
}

void FoxPetScript::Describe(Description<FoxPetScript>& d) {
    d.Base<PetScript>();
    d.Method("RemoveCurse", &FoxPetScript::RemoveCurse);
}

void FoxPetScript::RemoveCurse() {
    if (!ownerHS) return;
    ShowOverOwner(Effect::CurseLifted, kOverHero);
    Utter(Sound::Fox);
}

void BigEyePetScript::Describe(Description<BigEyePetScript>& d) {
    d.Base<PetScript>();
    d.Method("MakeAllVisible", &BigEyePetScript::MakeAllVisible);
}

void BigEyePetScript::MakeAllVisible() {
    constexpr float kRingScale = 15;
    if (!ownerHS) return;
    for (ZombiesScr& zombie : All<ZombiesScr>()) {
        if (zombie.IsSeeker || zombie.IsVisible) continue;
        zombie.Reveal();
        ShowOver(zombie, Effect::ZombieRevealed);
    }
    ShowRing(kRingScale);
    Utter(Sound::Reveal);
}

void DinoPetScript::Describe(Description<DinoPetScript>& d) {
    d.Base<PetScript>();
    d.Field("coinAmount", &DinoPetScript::coinAmount);
    d.Method("SellWoodForCoins", &DinoPetScript::SellWoodForCoins);
}

void DinoPetScript::SellWoodForCoins() {
    if (!ownerHS) return;
    Money& money = Get<Match>().Money;
    // Match holds this device's money, so a hero that is another player's copy must not spend it.
    // With 250 wood one use leaves 150 and adds coinAmount coins; with less than 100 nothing is
    // sold, though the effect and sound still play.
    if (!ownerHS->IsClient && money[Resource::Wood] >= kWoodPerSale) {
        money.Add(Resource::Wood, -kWoodPerSale);
        money.Add(Resource::Coins, coinAmount);
    }
    ShowOverOwner(Effect::Coins, kOverHero);
    Utter(Sound::Reward);
}

void SnailPetScript::Describe(Description<SnailPetScript>& d) {
    d.Base<PetScript>();
    d.Field("defenceTime", &SnailPetScript::defenceTime);
    d.Method("SnailDefence", &SnailPetScript::SnailDefence);
}

void SnailPetScript::SnailDefence() {
    if (!ownerHS) return;
    ShowOverOwner(Effect::Flash, kOverHero);
    Get<Sounds>().PlaySound2(Sound::Snail, Overlap::Never);

    HeroScr& owner = *ownerHS;
    if (!owner.IsClient) owner.timeSnailDefence = defenceTime * kFramesPerSecond;
    // The timer doubles the speed instead of restoring a saved one, so overlapping uses unwind
    // properly: 12 goes to 6, then 3, then back through 6 to 12.
    owner.WalkSpeed /= 2;
    // The owner keeps the time, so that it gets its speed back even if it loses the snail.
    owner.After(static_cast<float>(defenceTime), [&owner] { owner.WalkSpeed *= 2; });
}

void MushroomPetScript::Describe(Description<MushroomPetScript>& d) {
    d.Base<PetScript>();
    d.Field("damageInSeconds", &MushroomPetScript::damageInSeconds);
    d.Field("coinsToGive", &MushroomPetScript::coinsToGive);
    d.Method("MushroomEatsCocoon", &MushroomPetScript::MushroomEatsCocoon);
}

void MushroomPetScript::MushroomEatsCocoon() {
    if (!ownerHS) return;
    if (CoconScr* cocoon = Nearest<CoconScr>(GetWorld(), Area::Below(Position(), kReachSquared))) Nibble(*cocoon);
    Utter(Sound::Mushroom);
}

void MushroomPetScript::Nibble(CoconScr& cocoon) {
    constexpr float kBiteHeight = 5;
    const Match& match = Get<Match>();
    // Many devices run this for one use. Limiting the change to the authority makes the cocoon
    // lose the time once and the owner earn once.
    if (match.HasAuthority()) {
        cocoon.CoconTimer -= static_cast<float>(damageInSeconds);
        PayOwner();
    }
    // The owner sees its coins when they are paid.
    const bool is_onlooker = match.HeroZombObj || (match.HeroObj && match.HeroObj != ownerHS->Self());
    // True for a player who is a zombie hero or whose hero is not the owner. A device with neither
    // kind of hero shows no coins.
    if (is_onlooker) ShowOverOwner(Effect::Coins, kOverHero);
    Get<Effects>().ShowAbove(Effect::CocoonBitten, cocoon.Self(), kBiteHeight);
}

// Runs with authority, where an IsClient owner plays on another device and has to get its coins by
// message. Nibble's caller has already checked ownerHS.
void MushroomPetScript::PayOwner() {
    if (ownerHS->IsClient) {
        Get<Outbox>().SendMoney(ownerHS->ClientID, Money::Of(Resource::Coins, coinsToGive));
    } else {
        ownerHS->Add1CoinLocal(coinsToGive);
    }
}

}  // namespace holdout
