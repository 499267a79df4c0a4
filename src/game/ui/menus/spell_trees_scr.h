#pragma once

#include <array>

#include "engine/ui/sprite.h"
#include "game/state/index/text_id.h"
#include "game/ui/menus/gem_purchase.h"

namespace holdout {

class MenuSkillsScr;

/// One level of a spell in a tree.
class SpellUpgrScr final : public Component {
public:
    /// The children of a node. The picture of any node but the first has a label.
    enum Part { kPicture, kSelection, kSlotNumber };

    int Cost = 10;

    static void Describe(Description<SpellUpgrScr>& d);

    Spell SpellIndex() const;
    /// Its level less one.
    int SpellIndexInBrench() const { return Self().SiblingIndex() / 2; }
    GemPurchase Purchase() const;

    void SelectSpellUpgr();
};

/// The five levels of one spell, with a connector between each two.
class SpellBranchScr final : public Component {
public:
    Spell SpellIndex = Spell::None;
    /// For an owned first node and for the owned ones after it.
    std::array<Sprite, 2> GreenSprites;
    Sprite UnownedSprite;

    static void Describe(Description<SpellBranchScr>& d);

    void Refresh();

private:
    void Update() override { Refresh(); }
    void ShowNode(Object& node, int level_before, int owned_level) const;
};

/// Marks the tree of one hero, whose children are its branches.
class SpellTreeScr final : public Component {};

/// Shows the tree of the chosen hero, describes a node of it and sells that level.
class SpellTreesScr final : public Component {
public:
    Handle<MenuSkillsScr> MSS;
    Handle<Object> DescrTx;
    Handle<Object> BuySpellBt;
    Handle<Object> AlmazesBt;
    /// Shown for a hero without spells.
    Handle<Object> NoSpellsObj;
    /// What the description says until a node is chosen.
    TextId HintText = TextId::None;

    static void Describe(Description<SpellTreesScr>& d);

    void Select(SpellUpgrScr& node);
    void BuySpell();

private:
    void OnEnable() override;
    void Update() override;
    void Frame(SpellUpgrScr* node);

    Handle<SpellUpgrScr> selected_;
};

}  // namespace holdout
