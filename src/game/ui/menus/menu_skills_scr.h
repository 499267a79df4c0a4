#pragma once

#include <array>

#include "engine/ui/sprite.h"
#include "game/state/index/spell.h"
#include "game/ui/menus/menu_main_scr.h"

namespace holdout {

/// The skills panel, and the three spell slots of the chosen hero. Slots count from 0 unless a button names them.
class MenuSkillsScr final : public MenuPanel {
public:
    static constexpr int kSlots = 3;

    Handle<Object> CameraObj;
    Handle<Object> Heroes;
    /// Covers the third slot until that is bought.
    Handle<Object> BuySpellTx;
    /// The slots. Child 1 of each shows its spell.
    std::array<Handle<Object>, kSlots> currSpellImages;
    /// For an empty slot and for a filled one.
    std::array<Sprite, 2> slotSprites;

    static void Describe(Description<MenuSkillsScr>& d);

    /// Empties slot 1, 2 or 3.
    void DropSpell(int number);
    /// Puts the spell into the first free slot, unless it has one. The caller stores the slots.
    void GiveSlot(Spell spell);
    std::optional<int> SlotOf(Spell spell) const;

private:
    void Update() override;
    /// The hero's places in the progress, of which the first three are slots.
    std::span<int> Places() const;
};

/// Offers the third spell slot. The controller sells it.
class BuySpell3WindowScr final : public Component {
public:
    Handle<Object> Buy1Bt;

    static void Describe(Description<BuySpell3WindowScr>& d) { d.Field("Buy1Bt", &BuySpell3WindowScr::Buy1Bt); }

private:
    void Update() override;
};

}  // namespace holdout
