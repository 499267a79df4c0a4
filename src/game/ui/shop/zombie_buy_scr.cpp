/*
 * Presents one zombie for sale and judges whether the player meets its price and wave. ItemIndex
 * is translated into a catalogue entry, whose template supplies both the figures in the summary
 * and the body that the zombie shop spawns. Start writes the requirement labels once, and Update
 * recolours them as money and waves change.
 */
#include "game/ui/shop/zombie_buy_scr.h"

#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/texts.h"
#include "game/ui/shop/tabbed_shop.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

using enum Dop;

/// The kinds of normal rooms count from 0, those of hard rooms from 100.
constexpr std::array kNormalKinds{Walker,  Runner,  Spitter, Bomber,  Brute, Stalker, Wrecker, Plated,  Bloater, Lobber,
                                  Slammer, Thrower, Husk,    Sprayer, Shade, Giant,   Crawler, Ravager, Seeker};
constexpr int kFirstHardKind = 100;
// A kind is its position plus 100, so 100 is Thrower, 106 HardWalker and 118 Dog. Reordering
// either table changes what existing ItemIndex values spawn.
constexpr std::array kHardKinds{Thrower,     Husk,        Sprayer,    Shade,       Ravager,    Giant,     HardWalker,
                                HardRunner,  HardSpitter, HardBomber, HardWrecker, HardLobber, HardBrute, HardStalker,
                                HardSprayer, HardBloater, HardGiant,  HardSlammer, Dog};

}  // namespace

void ZombieBuyScr::Describe(Description<ZombieBuyScr>& d) {
    d.Field("ItemIndex", &ZombieBuyScr::ItemIndex);
    d.Field("LangValNumber1", &ZombieBuyScr::LangValNumber1);
    d.Field("LangValNumber2", &ZombieBuyScr::LangValNumber2);
    d.Field("CostArray", &ZombieBuyScr::CostArray);
    d.Field("CostTrans", &ZombieBuyScr::CostTrans);
    d.Field("SelectObj", &ZombieBuyScr::SelectObj);
    d.Field("GreenCol", &ZombieBuyScr::GreenCol);
    d.Field("RedCol", &ZombieBuyScr::RedCol);
    d.Method("SelectItem", &ZombieBuyScr::SelectItem);
}

Dop ZombieBuyScr::GetDopZombieIndex(int kind) {
    // Kind 2 gives Spitter here. A number in neither table, such as 50, is taken directly as a Dop
    // value.
    if (kind >= 0 && kind < std::ssize(kNormalKinds)) return kNormalKinds[kind];
    const int hard_kind = kind - kFirstHardKind;
    return hard_kind >= 0 && hard_kind < std::ssize(kHardKinds) ? kHardKinds[hard_kind] : static_cast<Dop>(kind);
}

// The sibling index works as a selection because the entry is a direct child of the list that
// EntriesOf returns.
void ZombieBuyScr::SelectItem() { Self().GetComponentInParent<TabbedShop>()->SelectItem(Self().SiblingIndex()); }

const Object& ZombieBuyScr::Template() const {
    return *Original(Get<Catalogue>().DopObjects[GetDopZombieIndex(ItemIndex)]);
}

bool ZombieBuyScr::IsMet(int requirement) const {
    const int needed = CostArray.at(requirement);
    // The wave is compared with the running wave and not with money, so it is handled apart below.
    if (requirement != kWave)
        return Get<Match>().Money[requirement == kCoins ? Resource::Coins : Resource::Gems] >= needed;
    const auto& waves = Get<ZombRespSyst>().ZRS;
    // Without a wave system the wave requirement counts as met.
    return !waves || waves->CurrentWave >= needed;
}

std::string ZombieBuyScr::Summary() const {
    // The figures come from the template itself, so no zombie has to be spawned to describe it.
    const auto& zombie = Template().Require<ZombiesScr>();
    return fmt::format(
        "<color=orange>{}.</color> <br><br>{} <br><br>{} <sprite=12>   {} <sprite=10><br><br>+{} <sprite=0>",
        Get<Texts>().GetText(LangValNumber1), Get<Texts>().GetText(LangValNumber2), zombie.MaxHp, zombie.Dmg,
        zombie.DieIamZombieReward);
}

void ZombieBuyScr::Start() {
    for (int requirement = 0; requirement < kRequirements; ++requirement) {
        // A requirement of zero hides its cell, though its label is still filled in.
        CostTrans[requirement]->SetActive(CostArray[requirement] > 0);
        CostTrans[requirement]->Child(0).Require<Text>().Value = std::to_string(CostArray[requirement]);
    }
}

void ZombieBuyScr::Update() {
    for (int requirement = 0; requirement < kRequirements; ++requirement) {
        CostTrans[requirement]->Child(0).Require<Text>().Color = IsMet(requirement) ? GreenCol : RedCol;
    }
}

}  // namespace holdout
