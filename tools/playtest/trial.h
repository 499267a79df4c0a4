#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

// For measuring the game's balance with the scripted player.
namespace holdout {

class App;
class World;

/// Gives the best weapon of each slot and the soldier's three spells, all at their highest levels.
void UpgradeFully(App& app);

/// Notices zombies that neither get anywhere nor attack, and that only the stalemate rule would clear away.
class StuckWatch {
public:
    /// Call after every frame.
    void Look(World& world);
    /// Each one's name and place.
    const std::vector<std::string>& Stuck() const { return stuck_; }

private:
    struct Vigil {
        Vec3 place{0};
        int frames = 0;
    };

    std::map<uint64_t, Vigil> vigils_;
    std::vector<std::string> stuck_;
};

}  // namespace holdout
