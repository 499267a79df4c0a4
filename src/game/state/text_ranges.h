/*
 * Turns an index into a text number by adding it to the base of its family. The distance to the
 * next base limits how far an index may grow: weapon names have 1500 to 1549, because the slot
 * texts begin at 1550.
 */
#pragma once

#include "game/state/index/dop.h"
#include "game/state/index/hero_kind.h"
#include "game/state/index/item.h"
#include "game/state/index/spell.h"
#include "game/state/index/text_id.h"
#include "game/state/index/weapon.h"

// The families of texts that are numbered after an index.

namespace holdout {

constexpr TextId NameText(Weapon weapon) { return TextId{1500} + static_cast<int>(weapon); }
constexpr TextId WeaponSlotText(int slot) { return TextId{1550} + slot; }

constexpr TextId DescriptionText(Item item) {
    // Item 12 gives 1712, while the night lamp has an enumerator of its own.
    return item == Item::NightLamp ? TextId::NightLampDescription : TextId{1700} + static_cast<int>(item);
}

constexpr TextId NameText(Dop zombie) { return TextId{1800} + static_cast<int>(zombie); }
constexpr TextId DescriptionText(Dop zombie) { return TextId{1900} + static_cast<int>(zombie); }

constexpr TextId NameText(HeroKind hero) { return TextId{2000} + static_cast<int>(hero); }
constexpr TextId DescriptionText(HeroKind hero) { return TextId{2050} + static_cast<int>(hero); }

constexpr TextId NameText(Spell spell) { return TextId{2500} + static_cast<int>(spell); }
/// `level` counts from 1.
constexpr TextId DescriptionText(Spell spell, int level) {
    // A spell takes kMaxSpellLevel numbers in a row: spell 0 has 2600 at level 1, and spell 1
    // starts at 2600 + kMaxSpellLevel. Level 0 would land on the last text of the spell before.
    return TextId{2600} + (static_cast<int>(spell) * kMaxSpellLevel + level - 1);
}

}  // namespace holdout
