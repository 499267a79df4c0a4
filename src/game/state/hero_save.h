#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/index/weapon.h"

namespace holdout {

/// What a player had in one room, so that rejoining it neither loses nor gains anything.
struct HeroSaveClass {
    std::string RoomName;
    float Hp = 0;
    bool IsDie = false;
    int Gold = 0;
    int Wood = 0;
    int Stone = 0;
    int Steel = 0;
    int Titan = 0;

    // By loadout slot. Ammunition is kept as a share of what the weapon holds.
    std::array<bool, kWeaponSlotCount> IsWeaponBuyed{};
    std::array<float, kWeaponSlotCount> WeaponClipAmmoKoef{};
    std::array<float, kWeaponSlotCount> WeaponAmmoKoef{};

    // Frames of reload left in the first two spell slots.
    float SpellTime1 = 0;
    float SpellTime2 = 0;
};

/// The saves of the last few rooms, oldest first.
class HeroSaveListClass {
public:
    static constexpr std::size_t kMaxRooms = 5;

    /// A text that is not such a list gives an empty one.
    static HeroSaveListClass FromJson(std::string_view text);
    std::string ToJson() const;

    const HeroSaveClass* Find(std::string_view room) const;
    /// Replaces the save of the same room, or adds it and drops the oldest from a full list.
    void Put(HeroSaveClass save);

private:
    std::vector<HeroSaveClass> saves_;
};

}  // namespace holdout
