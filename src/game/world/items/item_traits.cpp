/*
 * Publishes an item's template values by name and works out how much harder a larger party makes
 * the game. `ItemScr` takes in the whole list through its own `Describe`, and both mines and
 * turrets multiply their damage by `PartyFactor` when they start.
 */
#include "game/world/items/item_traits.h"

namespace holdout {

void ItemTraits::Describe(Description<ItemTraits>& d) {
    d.Field("MaxHp", &ItemTraits::MaxHp);
    d.Field("AlmazesReward", &ItemTraits::AlmazesReward);
    d.Field("MoneyRewardForZombie", &ItemTraits::MoneyRewardForZombie);
    d.Field("BarricadeLevel", &ItemTraits::BarricadeLevel);
    d.Field("TurretLevel", &ItemTraits::TurretLevel);
    d.Field("MineLevel", &ItemTraits::MineLevel);
    d.Field("IsFactory", &ItemTraits::IsFactory);
    d.Field("IsHealingStation", &ItemTraits::IsHealingStation);
    d.Field("IsRepairStation", &ItemTraits::IsRepairStation);
    d.Field("IsAmmoStation", &ItemTraits::IsAmmoStation);
    d.Field("IsAlarm", &ItemTraits::IsAlarm);
    d.Field("IsUfLamp", &ItemTraits::IsUfLamp);
    d.Field("IsPrimanka", &ItemTraits::IsPrimanka);
    d.Field("IsNeedDefence", &ItemTraits::IsNeedDefence);
    d.Field("IsBuildByAdmin", &ItemTraits::IsBuildByAdmin);
    // Works together with `TimeToDie`: an item with this flag and no lifetime set has its health
    // put to 0 by the device with authority.
    d.Field("IsHasTime", &ItemTraits::IsHasTime);
    d.Field("DmgToZombie", &ItemTraits::DmgToZombie);
    d.Field("IsMine", &ItemTraits::IsMine);
    d.Field("IsForBig", &ItemTraits::IsForBig);
    // Squared like `BoomDistance`: the defaults of 100 and 400 mean that a zombie trips the mine
    // within 10 units and is hit within 20.
    d.Field("MineDistance", &ItemTraits::MineDistance);
    d.Field("BoomDistance", &ItemTraits::BoomDistance);
    d.Field("MineDmg", &ItemTraits::MineDmg);
    d.Field("BoomEffect", &ItemTraits::BoomEffect);
    d.Field("BoomSound", &ItemTraits::BoomSound);
    d.Field("ShakePower", &ItemTraits::ShakePower);
    d.Field("IsAzot", &ItemTraits::IsAzot);
    d.Field("IsAcid", &ItemTraits::IsAcid);
    d.Field("IsPetarda", &ItemTraits::IsPetarda);
    // Spares big zombies the stun only; freezing, poison and damage do not look at it.
    d.Field("noEffectOnBig", &ItemTraits::noEffectOnBig);
    d.Field("IsKolodec", &ItemTraits::IsKolodec);
    d.Field("IsAutoKolodec", &ItemTraits::IsAutoKolodec);
    d.Field("KolodecTimeToReload", &ItemTraits::KolodecTimeToReload);
    d.Field("KolodecWaterAdd", &ItemTraits::KolodecWaterAdd);
    d.Field("ItemDamages", &ItemTraits::ItemDamages);
    d.Field("Model", &ItemTraits::Model);
    d.Field("Model2", &ItemTraits::Model2);
}

float PartyFactor(int heroes) {
    constexpr float kPerHero = 0.6F;
    // The cap is applied before the product and the floor after it: two heroes give 1.2, three
    // give 1.8, and a count of 0 still gives 1.
    return std::max(1.0F, static_cast<float>(std::min(heroes, kLargestCountedParty)) * kPerHero);
}

}  // namespace holdout
