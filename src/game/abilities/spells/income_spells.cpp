/*
 * Pays coins for Payday, and resources plus a few dead zombies for Forage. Both change the money
 * of the local match, so each device decides whether its own player is paid. On a farm the reward
 * differs: Payday follows the yield of the plots, and Forage gives water.
 */
#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout::SpellEffects {
namespace {

/// A hundredth of what all the plots yield at a harvest.
int FarmWage(const SpellObjectScr& spell) {
    constexpr int kShare = 100;
    constexpr int kCoinsPerGem = 500;
    constexpr int kLeast = 5;
    constexpr int kMost = 1000;
    Money yield;
    for (const FarmScr& plot : spell.All<FarmScr>()) yield += plot.MoneyGet;
    // Divides before it multiplies, so gems count by full hundreds: 12000 coins and 40 gems give
    // 120, but with 300 gems it is 120 + 1500, which the clamp below cuts to 1000.
    const int gems_worth = SaturatingMul(yield[Resource::Gems] / kShare, kCoinsPerGem);
    return std::clamp(SaturatingAdd(yield[Resource::Coins] / kShare, gems_worth), kLeast, kMost);
}

/// Wood can always be found. Each further level adds one more resource, if this player already has some of it.
void Gather(const SpellObjectScr& spell, Money& stock) {
    struct Haul {
        Resource resource;
        int amount;
    };
    constexpr ByLevel<Haul> kHauls{{{Resource::Wood, 50},
                                    {Resource::Stone, 40},
                                    {Resource::Steel, 30},
                                    {Resource::Titan, 20},
                                    {Resource::Gems, 5}}};
    // Weights share their index with kHauls, so a missing resource gets 0 instead of being left
    // out. At level 3, with stone but no steel, they are 1, 1, 0: wood and stone are equally
    // likely.
    std::vector<int> weights{1};
    for (int i = 1; i < std::min(spell.UpgradeIndex, kMaxSpellLevel); ++i) {
        weights.push_back(stock[kHauls.at(i).resource] > 0 ? 1 : 0);
    }
    const Haul& haul = kHauls.at(UniScrs::RandomWeightedChoose(spell.Get<Random>(), weights));
    stock.Add(haul.resource, haul.amount);
}

/// Every device removes its own copy at once, so that none of them shows a corpse.
void Cull(const SpellObjectScr& spell) {
    constexpr float kReachSquared = 10000;
    constexpr float kEffectHeight = 5;
    const Area reach = Area::Below(spell.Position(), kReachSquared);
    auto is_small = [](const ZombiesScr& zombie) { return zombie.IsInSight() && !zombie.IsBig; };
    for (ZombiesScr& zombie :
         PickInPasses<ZombiesScr>(spell.GetWorld(), reach, spell.AtLevel({1, 1, 1, 2, 3}), is_small)) {
        // Set before Hp drops to 0, so that the death is already marked as hidden when it is
        // noticed.
        zombie.HideDie = true;
        zombie.Hp = 0;
        spell.Get<Effects>().ShowAbove(Effect::ZombieCulled, zombie.Self(), kEffectHeight);
    }
}

}  // namespace

void Payday(SpellObjectScr& spell) {
    constexpr int kWage = 15;
    auto& match = spell.Get<Match>();
    const bool is_shared = spell.UpgradeIndex > 1;
    if (is_shared) ShowOverOtherHeroes(spell, Effect::Coins);
    // At level 1 the caster alone is paid; from level 2 on, every device whose player is human
    // pays its own.
    const bool is_paid = is_shared ? match.IsIamHuman : spell.OwnCaster() != nullptr;
    if (!is_paid) return;
    // The level factor comes after the clamp in FarmWage, so a farm can pay up to 2000. Elsewhere
    // level 3 pays 15 * 2 = 30.
    match.Money.Add(Resource::Coins, (match.IsFarm ? FarmWage(spell) : kWage) * spell.AtLevel({1, 1, 2, 2, 2}));
}

void Forage(SpellObjectScr& spell) {
    // Without a caster nothing happens at all, not even the cull.
    if (!spell.HeroObj) return;
    auto& match = spell.Get<Match>();
    if (match.IsIamHuman && !match.IsFarm) Gather(spell, match.Money);
    // The farm's water belongs to its owner.
    if (match.IsIamHuman && match.IsFarm && match.HasAuthority()) {
        match.Money.Add(Resource::Water, spell.AtLevel({1, 3, 5, 10, 15}));
    }
    ShowOverOtherHeroes(spell, Effect::Forage);
    Cull(spell);
}

}  // namespace holdout::SpellEffects
