/*
 * Drives the pets that act on a timer. TimerPet::Start launches one endless routine, which counts
 * whole seconds down, writes them over the pet and then calls the Act of the subclass. The routine
 * runs on every device, so each Act decides for itself which effects are shown everywhere and
 * which changes belong to the owner's device.
 */
#include "game/abilities/pets/timer_pets.h"

#include "engine/data/description.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/item_upgrade.h"
#include "game/world/labels/world_label.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {

void TimerPet::Start() {
    PetScript::Start();
    // Elsewhere countdown_ stays empty and Write does nothing, but the routine still runs, because
    // Act is needed there too.
    if (ownerHS && !ownerHS->IsClient) {
        Object* label = CreateLabel(Get<Catalogue>().DopObjects[Dop::PetCountdownLabel], LabelGroup::kPets, Self());
        if (label != nullptr) countdown_ = label->Child(0).Require<Text>();
    }
    Run(CountDown());
}

Routine TimerPet::CountDown() {
    for (;;) {
        // A period of 3 shows 3, 2, 1, one second each. The minimum of 1 also guarantees a
        // co_await in every round: with 0 the outer loop would spin without ever yielding.
        for (int left = std::max(SaturatingInt(Period()), 1); left > 0; --left) {
            Write(std::to_string(left));
            co_await Seconds(1);
        }
        Write("");
        // Tested after the wait and before Act, so no deed is done once the match has ended.
        if (Get<Match>().HasEnded()) co_return;
        // A dead owner costs the pet this deed but not the routine, which goes on counting. Act
        // may use ownerHS unchecked because of this test.
        if (ownerHS && !ownerHS->IsDie) Act();
    }
}

void TimerPet::Write(std::string countdown) const {
    if (countdown_) countdown_->Value = std::move(countdown);
}

void HenPetScript::Describe(Description<HenPetScript>& d) {
    d.Base<PetScript>();
    d.Field("timeDelay", &HenPetScript::timeDelay);
    d.Field("coinsToGive", &HenPetScript::coinsToGive);
}

void HenPetScript::Act() {
    // The coins are added on the owner's device alone, while effect and sound follow on all.
    if (!ownerHS->IsClient) Get<Match>().Money.Add(Resource::Coins, coinsToGive);
    Show(Effect::Coins, kOverPet);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Never);
}

void RobikPetScript::Describe(Description<RobikPetScript>& d) {
    d.Base<PetScript>();
    d.Field("timeDelay", &RobikPetScript::timeDelay);
    d.Field("maxSqrtDistance", &RobikPetScript::maxSqrtDistance);
}

void RobikPetScript::Act() {
    // Part of the search itself, so a nearer barricade that cannot be upgraded does not hide a
    // farther one that can.
    const auto can_be_better = [](const ItemScr& item) { return CanUpgrade(UpgradeChain::Barricades, item); };
    ItemScr* barricade = Nearest<ItemScr>(GetWorld(), Area::Below(ownerHS->Position(), maxSqrtDistance), can_be_better);
    if (barricade == nullptr) return;
    Utter(Sound::Reinforce);
    UpgradeItem(UpgradeChain::Barricades, *barricade);
}

void SheepPetScript::Describe(Description<SheepPetScript>& d) {
    d.Base<PetScript>();
    d.Field("timeToGiveAmmo", &SheepPetScript::timeToGiveAmmo);
    d.Field("ammoAmount", &SheepPetScript::ammoAmount);
}

void SheepPetScript::Act() {
    constexpr float kEffectHeight = 6;
    constexpr Vec3 kEffectScale{3, 3, 1};
    WeaponScr* weapon = ownerHS->CurrentWeapon();
    if (weapon != nullptr && !ownerHS->IsClient) {
        const int rounds = SaturatingInt(ammoAmount * static_cast<float>(weapon->MaxAmmo));
        // With MaxAmmo 120 and ammoAmount 0.25, 30 rounds are added; from 100 that would make 130,
        // so the stock stops at 120.
        weapon->Ammo = std::min(weapon->Ammo + rounds, weapon->MaxAmmo);
    }
    if (Object* refill = Get<Effects>().ShowRefillAbove(Self(), kEffectHeight)) {
        refill->SetLocalScale(refill->LocalScale() * kEffectScale);
    }
    Get<Sounds>().PlaySound2(Sound::AmmoRefill, Overlap::Never);
}

}  // namespace holdout
