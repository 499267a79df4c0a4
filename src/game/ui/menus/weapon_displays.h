#pragma once

#include "engine/core/component.h"

// The ways in which the weapon shop shows a weapon.

namespace holdout {

/// Makes the own image of a slot or a row seen or unseen.
void Highlight(Object& object, bool is_lit);

/// A row of the list.
class WeaponItemScr final : public Component {
public:
    int WeaponIndex = 0;

    static void Describe(Description<WeaponItemScr>& d);

    void Show(int selected_weapon);
    void SelectItem();
};

/// Follows the weapon in one slot of the loadout. Each of its three objects may be left out.
class WeaponSlotScr final : public Component {
public:
    int SlotIndex = 0;
    Handle<Object> WeaponTitleTxObj;
    Handle<Object> WeaponSprObj;
    Handle<Object> WeaponDpsTxObj;

    static void Describe(Description<WeaponSlotScr>& d);

private:
    void Update() override;
};

/// Lets the model on show glow up for a moment.
class WeaponFlashScr final : public Component {
public:
    float MinIntensity = 0;
    float MaxIntensity = 18;
    Color col{0.21F, 0.05F, 0, 1};

    static void Describe(Description<WeaponFlashScr>& d);

    void Flash() { strength_ = 1; }

private:
    void Update() override;

    float strength_ = 0;
};

}  // namespace holdout
