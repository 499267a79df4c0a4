#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/state/index/dop.h"
#include "game/state/index/item.h"
#include "game/state/money.h"

namespace holdout {

/// A farm between two visits.
struct FarmSave {
    struct SavedItem {
        Item kind{};
        float hp = 0;
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        bool is_plot = false;
        bool is_ready = false;
        bool has_water = false;
        float grow_time = 0;
    };

    struct SavedZombie {
        Dop kind{};
        float hp = 0;
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
    };

    bool IsSaved = false;  ///< False for a farm that has not been started.
    float HeroHp = 100;
    holdout::Money Money;
    std::vector<bool> IsWeaponBuyed;  ///< In the order of the hero's weapons; may be shorter.
    int WeaponSelected = 0;
    int CountSheeps = 0;

    // The farm spawner's wave size and clocks.
    int CountSpawns = 0;
    float CurTimeBetweenWaves = 0;
    float CurTimer = 0;
    float HeroSpawnTimer = 0;

    std::vector<SavedItem> Items;
    std::vector<SavedZombie> Zombies;

    /// The stored form keeps each column of `Items` and `Zombies` as a list of its own.
    std::string ToJson() const;
    /// Reads lists of unequal length as far as they agree. Empty for anything but a farm record.
    static std::optional<FarmSave> FromJson(std::string_view text);
};

}  // namespace holdout
