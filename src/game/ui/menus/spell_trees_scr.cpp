/*
 * Each branch repaints its nodes on every frame from the spell level in the progress, so a node
 * stores nothing but its cost. A press on a node climbs to the screen component, which frames it,
 * describes it and sets up the buy button from the purchase that the node builds. The screen
 * remembers only the node selected last, and both buying and framing work from that. Choosing the
 * first node of an owned spell also puts the spell into a slot of the loadout.
 */
#include "game/ui/menus/spell_trees_scr.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/text_ranges.h"
#include "game/state/texts.h"
#include "game/ui/menus/menu_skills_scr.h"

namespace holdout {
namespace {

constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kDistantPicture{0, 0, 0, 0.41F};
constexpr Color kNearLabel{1, 1, 0.8F, 1};
constexpr Color kDistantLabel{0.1F, 0.12F, 0.16F, 1};

}  // namespace

void SpellUpgrScr::Describe(Description<SpellUpgrScr>& d) {
    d.Field("Cost", &SpellUpgrScr::Cost);
    d.Property("SpellIndex", &SpellUpgrScr::SpellIndex);
    d.Property("SpellIndexInBrench", &SpellUpgrScr::SpellIndexInBrench);
    // The lock is derived from the same purchase that the buy button uses, so the two cannot
    // follow different rules.
    d.Property("IsLocked", [](const SpellUpgrScr& node) { return !node.Purchase().IsPossible(node.Get<Progress>()); });
    d.Method("SelectSpellUpgr", &SpellUpgrScr::SelectSpellUpgr);
}

// A node must be a direct child of its branch, because the spell is known only there.
Spell SpellUpgrScr::SpellIndex() const { return Self().Parent()->Require<SpellBranchScr>().SpellIndex; }

// The level is the number of levels before this node, taken from its place among nodes and
// connectors. The node at sibling index 4 gives 4 / 2 = 2, so it stands for the third level.
// Moving or inserting children in a branch therefore changes what its nodes sell.
GemPurchase SpellUpgrScr::Purchase() const {
    return {.list = &Progress::SpellsUpgr,
            .index = static_cast<int>(SpellIndex()),
            .level = SpellIndexInBrench(),
            .price = Cost,
            .loadout = &Progress::SelectedSpells};
}

void SpellUpgrScr::SelectSpellUpgr() { Self().GetComponentInParent<SpellTreesScr>()->Select(*this); }

void SpellBranchScr::Describe(Description<SpellBranchScr>& d) {
    d.Field("SpellIndex", &SpellBranchScr::SpellIndex);
    d.Field("GreenSprites", &SpellBranchScr::GreenSprites);
    d.Field("UnownedSprite", &SpellBranchScr::UnownedSprite);
    d.Method("Refresh", &SpellBranchScr::Refresh);
}

// Even children are nodes and odd ones are the connectors between them, and `before` counts the
// levels that precede a node. At owned level 2 the nodes at children 0 and 2 are owned and the one
// at child 4 is within reach. The connectors at children 1 and 3 are white, those at 5 and 7
// black.
void SpellBranchScr::Refresh() {
    const int owned_level = Get<Progress>().SpellLevel(SpellIndex);
    for (int before = 0; before < kMaxSpellLevel; ++before) {
        ShowNode(Self().Child(2 * before), before, owned_level);
        if (before > 0) Self().Child(2 * before - 1).Require<Image>().Color = before <= owned_level ? kWhite : kBlack;
    }
    // The number needs both a slot and an owned level, and it counts from one, so slot 0 reads
    // "1". Without a slot the text is still written, but on an object that has just been switched
    // off.
    const std::optional<int> slot = Self().GetComponentInParent<MenuSkillsScr>()->SlotOf(SpellIndex);
    Object& number = Self().Child(0).Child(SpellUpgrScr::kSlotNumber);
    number.SetActive(slot && owned_level > 0);
    number.Require<Text>().Value = std::to_string(slot.value_or(0) + 1);
}

// A node is owned, within reach or distant. At owned level 2, level_before 1 is owned, 2 is within
// reach with the unowned sprite but a bright picture, and 3 is distant and dimmed.
void SpellBranchScr::ShowNode(Object& node, int level_before, int owned_level) const {
    const bool is_within_reach = level_before <= owned_level;
    node.Require<Image>().Sprite =
        level_before < owned_level ? GreenSprites.at(level_before == 0 ? 0 : 1) : UnownedSprite;
    Object& picture = node.Child(SpellUpgrScr::kPicture);
    picture.Require<Image>().Sprite = Get<Catalogue>().SpellSprites[SpellIndex];
    picture.Require<Image>().Color = is_within_reach ? kWhite : kDistantPicture;
    // The picture of the first node has no label, so its child must not be asked for.
    if (level_before == 0) return;
    auto& label = picture.Child(0).Require<Text>();
    label.Color = is_within_reach ? kNearLabel : kDistantLabel;
    label.Outline = is_within_reach ? std::nullopt : std::optional(0.F);
}

void SpellTreesScr::Describe(Description<SpellTreesScr>& d) {
    d.Field("MSS", &SpellTreesScr::MSS);
    d.Field("DescrTx", &SpellTreesScr::DescrTx);
    d.Field("BuySpellBt", &SpellTreesScr::BuySpellBt);
    d.Field("AlmazesBt", &SpellTreesScr::AlmazesBt);
    d.Field("NoSpellsObj", &SpellTreesScr::NoSpellsObj);
    d.Field("HintText", &SpellTreesScr::HintText);
    d.Method("BuySpell", &SpellTreesScr::BuySpell);
}

/// The hero may be another by now, so nothing stays on offer from the last visit.
void SpellTreesScr::OnEnable() {
    // This also clears `selected_`, so BuySpell does nothing until a node is picked again.
    Frame(nullptr);
    BuySpellBt->SetActive(false);
    DescrTx->Require<Text>().Value = Get<Texts>().GetText(HintText);
}

// The hero's number is also the index of his tree among the children, so their order must follow
// HeroKind. Reading it on every frame lets a change of hero show without any call to this screen.
void SpellTreesScr::Update() {
    const int hero = static_cast<int>(Get<Progress>().SelectedHeroIdx);
    Self().ShowOnlyChild(hero);
    const bool has_spells = Self().Child(hero).ChildCount() > 0;
    NoSpellsObj->SetActive(!has_spells);
    // With nothing to pick, the panel that asks the player to pick a spell would only mislead.
    if (Object* details = DescrTx->Parent()) details->SetActive(has_spells);
}

// Any node can be described and offered, even a locked one. Only the first node of an owned spell
// goes on to equip it.
void SpellTreesScr::Select(SpellUpgrScr& node) {
    auto& progress = Get<Progress>();
    const auto& texts = Get<Texts>();
    const Spell spell = node.SpellIndex();
    Frame(&node);
    // The description counts levels from one, so the node at index 0 asks for the text of level 1.
    DescrTx->Require<Text>().Value =
        fmt::format("<color=#D6D670>{}</color>. <color=#FEFECB>{}</color>", texts.GetText(NameText(spell)),
                    texts.GetText(DescriptionText(spell, node.SpellIndexInBrench() + 1)));
    node.Purchase().Offer(*BuySpellBt, progress);
    // A spell that is not owned yet gets its slot through the purchase in BuySpell, not here.
    if (node.SpellIndexInBrench() > 0 || progress.SpellLevel(spell) == 0) return;
    MSS->GiveSlot(spell);
    // Storing follows GiveSlot, so that whatever that call changes in the loadout is saved as
    // well.
    progress.Store(&Progress::SelectedSpells);
}

void SpellTreesScr::BuySpell() {
    // The last selected node stays remembered while it is hidden, so its activity is checked
    // before anything is bought.
    if (!selected_ || !selected_->Self().IsActive()) return;
    GemPurchase purchase = selected_->Purchase();
    // Only the first level equips, since higher ones improve a spell that is already owned. The
    // step reads `selected_` when it runs, not when it is made.
    if (purchase.level == 0) purchase.equip = [this] { MSS->GiveSlot(selected_->SpellIndex()); };
    purchase.Make(*this, AlmazesBt);
    // Offering the same purchase again brings the button in line with the progress after the
    // attempt.
    purchase.Offer(*BuySpellBt, Get<Progress>());
}

// The old frame goes off before the new one comes on, so choosing the same node twice leaves it
// framed. Null leaves no node framed.
void SpellTreesScr::Frame(SpellUpgrScr* node) {
    if (selected_) selected_->Self().Child(SpellUpgrScr::kSelection).SetActive(false);
    selected_ = node;
    if (selected_) selected_->Self().Child(SpellUpgrScr::kSelection).SetActive(true);
}

}  // namespace holdout
