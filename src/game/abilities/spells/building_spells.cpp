/*
 * Holds the spells that mend, upgrade, summon and offer items. Repair and the upgrades pick
 * targets within kHelpReach of the spell, with counts and limits read from tables by spell level.
 * Summons place an item with a limited life, and offers go through the caster's Placement. Effects
 * are shown before the checks for authority or ownership, so they also appear on devices that
 * change nothing.
 */
#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_duties.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/item_upgrade.h"
#include "game/world/items/placement.h"

namespace holdout::SpellEffects {
namespace {

Area ReachOf(const SpellObjectScr& spell) { return Area::Below(spell.Position(), kHelpReach); }

// Searches anew on each call, so several passes can go to the same droid as long as it is still
// the nearest hurt one.
void RepairDroid(const SpellObjectScr& spell, float amount) {
    auto* droid = Nearest<HeroScr>(spell.GetWorld(), ReachOf(spell), IsHurtDroid);
    if (droid == nullptr) return;
    ShowOver(*droid, Effect::Repair);
    if (!droid->IsClient) droid->Heal(amount);
}

struct Upgrade {
    UpgradeChain chain;
    ByLevel<int> items;
    ByLevel<int> highest_level;  ///< The best item that it can still improve.
};

void UpgradeNearest(const SpellObjectScr& spell, const Upgrade& upgrade) {
    // Two limits apply: the chain must have a next step, and the item must not be above what this
    // spell level can handle. Reinforce at level 3 takes up to two barricades of level 2 or lower.
    auto is_wanted = [&](const ItemScr& item) {
        return CanUpgrade(upgrade.chain, item) && LevelIn(upgrade.chain, item) <= spell.AtLevel(upgrade.highest_level);
    };
    for (ItemScr& item :
         PickInPasses<ItemScr>(spell.GetWorld(), ReachOf(spell), spell.AtLevel(upgrade.items), is_wanted)) {
        UpgradeItem(upgrade.chain, item);
    }
}

void Summon(const SpellObjectScr& spell, Item kind, int seconds, Vec3 position, Quat rotation) {
    constexpr float kPuffHeight = 2;
    spell.Get<Effects>().ShowAbove(Effect::Puff, spell.Self(), kPuffHeight);
    // The puff is for everyone, but the item is created by the device with authority alone;
    // otherwise each device would add its own.
    if (!spell.Get<Match>().HasAuthority()) return;
    Object& item = spell.Instantiate(spell.Get<Catalogue>().ItemsToPlace[kind], position, rotation);
    // TimeToDie counts frames, hence the conversion from seconds.
    item.Require<ItemScr>().TimeToDie = seconds * kFramesPerSecond;
}

/// The sentry's and the snowman's roots lie on their backs, with the pivot above the base.
void SummonFacingAhead(const SpellObjectScr& spell, Item kind, int seconds) {
    constexpr float kPivotHeight = 4.28F;
    const Quat facing = spell.HeroObj ? spell.HeroObj->Rotation() : kNoRotation;
    // The tilt stands on the right, so it is applied first and the caster's facing then turns the
    // tilted item about the vertical. Without a caster the tilt remains alone.
    Summon(spell, kind, seconds, spell.Position() + kUp * kPivotHeight, facing * Euler(-90, 0, 0));
}

void Offer(const SpellObjectScr& spell, Item kind, Sound sound) {
    // Spells run on other devices as well; this keeps sound and offer with the player who cast it.
    if (spell.OwnCaster() == nullptr) return;
    spell.Get<Sounds>().PlaySound2(sound, Overlap::Allowed);
    if (Placement* placement = Placement::Of(spell.GetWorld())) placement->OfferFree(kind);
}

}  // namespace

void Repair(SpellObjectScr& spell) {
    const int passes = spell.AtLevel({1, 1, 1, 2, 3});
    const auto amount = spell.AtLevel<float>({30, 30, 60, 60, 60});
    const Targets<ItemScr> items =
        PickInPasses<ItemScr>(spell.GetWorld(), ReachOf(spell), passes, std::mem_fn(&ItemScr::IsDamaged));
    for (ItemScr& item : items) {
        ShowOver(item, Effect::Repair);
        // An item with IsNeedDefence still uses up a pass and shows the effect, but is not mended.
        if (spell.Get<Match>().HasAuthority() && !item.IsNeedDefence) item.Mend(amount);
    }
    // Passes that found no damaged item go to droids. At level 5 there are three, so one damaged
    // item leaves two for droids.
    for (auto pass = std::ssize(items); pass < passes; ++pass) RepairDroid(spell, amount);
}

void Reinforce(SpellObjectScr& spell) {
    UpgradeNearest(spell, {UpgradeChain::Barricades, {1, 1, 2, 3, 3}, {1, 2, 2, 2, 3}});
}

void Overhaul(SpellObjectScr& spell) {
    UpgradeNearest(spell, {UpgradeChain::Turrets, {1, 1, 1, 1, 2}, {1, 1, 2, 2, 2}});
}

void BetterMines(SpellObjectScr& spell) {
    UpgradeNearest(spell, {UpgradeChain::Mines, {1, 2, 2, 3, 3}, {1, 1, 2, 2, 2}});
}

void SummonSentry(SpellObjectScr& spell) {
    SummonFacingAhead(spell, Item::Sentry, spell.AtLevel({10, 10, 15, 15, 20}));
}

void SummonSnowman(SpellObjectScr& spell) {
    SummonFacingAhead(spell, Item::Snowman, spell.AtLevel({15, 15, 15, 20, 25}));
}

// Unlike the other two summons it stands upright, at the spell's own position, and lasts equally
// long at every level.
void SummonCauldron(SpellObjectScr& spell) {
    constexpr int kSeconds = 15;
    Summon(spell, Item::Cauldron, kSeconds, spell.Position(), kNoRotation);
}

void OfferStakes(SpellObjectScr& spell) { Offer(spell, Item::Stakes, Sound::Stakes); }

void OfferMine(SpellObjectScr& spell) { Offer(spell, Item::Mine1, Sound::FreeMine); }

}  // namespace holdout::SpellEffects
