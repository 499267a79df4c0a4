/*
 * DescribeEntry sets the entry's name before a body that About chooses by the entry's flags.
 * Weapon figures come from the weapon tables, and those of wells, plots and factories from
 * components on the item's template. An entry with none of these flags gets its description text
 * instead.
 */
#include "game/ui/shop/entry_description.h"

#include "engine/core/number_pattern.h"
#include "game/state/catalogue.h"
#include "game/state/texts.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/items/factory_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {
namespace {

/// The last resource of which there is any, as "<sprite=arrow>5<sprite=resource>"; empty when there is none.
std::string Flow(const Money& amounts, std::string_view arrow) {
    for (int resource = kResourceCount - 1; resource >= 0; --resource) {
        if (amounts[resource] > 0) return fmt::format("{}{}<sprite={}>", arrow, amounts[resource], resource);
    }
    return "";
}

// The product comes first, then what it takes, then the time. Making 2 of resource 1 from 3 of
// resource 0 in 30 seconds gives "<br><sprite=6>2<sprite=1>
// <sprite=7>3<sprite=0><br><br>30<sprite=8>". A factory that needs nothing simply lacks the middle
// part.
std::string AboutFactory(const FactoryScr& factory) {
    return fmt::format("{}{}<br><br>{}<sprite=8>", Flow(factory.ResourcesToMake, "<br><sprite=6>"),
                       Flow(factory.ResourcesToNeed, " <sprite=7>"), factory.TimeMaxSec);
}

std::string AboutWeapon(const WeaponTables& tables, int weapon) {
    // The table counts in frames, so a value of half kFramesPerSecond reads as 0.5 seconds. The
    // cast keeps that fraction from being cut off.
    const float reload_seconds = static_cast<float>(tables.WeapTime.at(weapon)) / kFramesPerSecond;
    return fmt::format(
        "<br><color=red>DPS: {}</color><br><br><color=red>{}</color><sprite=10> "
        "<color=orange>{}</color><sprite=9> <color=blue>{}</color><sprite=8>",
        FormatNumber(tables.WeaponsDps.at(weapon), "0.#"), FormatNumber(tables.WeapDamage.at(weapon), "0.#"),
        tables.WeapClip.at(weapon), FormatNumber(reload_seconds, "0.#"));
}

std::string AboutPlot(const FarmScr& plot) {
    std::string text = fmt::format("<br>{}<sprite=8>", plot.GrowTime);
    // Only coins and gems are listed; a yield of any other resource would not appear in the text.
    for (const Resource resource : {Resource::Coins, Resource::Gems}) {
        const int yield = plot.MoneyGet[resource];
        if (yield > 0) text += fmt::format("<br><br>+{}<sprite={}>", yield, static_cast<int>(resource));
    }
    return text;
}

std::string AboutWell(const ItemScr& well) {
    return fmt::format("<br>{}<sprite=8><br><br>+{}<sprite=13>", well.KolodecTimeToReload, well.KolodecWaterAdd);
}

std::string About(const ItemBuyScr& entry) {
    // Weapons must be handled first, because their ItemIndex numbers a weapon and would pick an
    // unrelated template from the catalogue. Among the other flags the first one set wins, in the
    // order well, plot, factory.
    if (entry.IsWeapon) return AboutWeapon(entry.Get<WeaponTables>(), entry.ItemIndex);
    const Object& item = *Original(entry.Get<Catalogue>().ItemsToPlace[entry.ItemIndex]);
    if (entry.IsKolodec) return AboutWell(item.Require<ItemScr>());
    if (entry.IsFarm) return AboutPlot(item.Require<FarmScr>());
    if (entry.IsFactory) return AboutFactory(item.Require<FactoryScr>());
    return entry.Get<Texts>().GetText(entry.LangValNumber2);
}

}  // namespace

std::string DescribeEntry(const ItemBuyScr& entry) {
    const std::string name = entry.Get<Texts>().GetText(entry.LangValNumber1);
    return fmt::format("<color=orange>{}.</color> <br>{}", name, About(entry));
}

}  // namespace holdout
