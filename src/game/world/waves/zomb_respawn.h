#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"

// What the wave system and the farm's spawner have in common.
namespace holdout {

/// The name of a level's spawner.
inline constexpr std::string_view kZombieRespawnSystem = "ZombieRespawnSystem";

/// A component that sends zombies into a level.
class IZombRespawn {
public:
    virtual ~IZombRespawn() = default;

    /// The object whose children are the spawn points.
    virtual Object& transform() = 0;
};

/// Between waves the local player's fallen hero stands up with half its health.
void ReviveLocalHeroes(World& world);

/// "12" and the zombie icon.
std::string ZombieCountText(int count);

/// Keeps a straggler that nobody can reach from holding a wave open for ever.
class StalemateBreaker {
public:
    /// While a big zombie lives, the count stands at `count_while_big`.
    explicit StalemateBreaker(int patience_frames, int count_while_big = 0)
        : patience_(patience_frames), count_while_big_(count_while_big) {}

    /// Call once a frame. Whenever its patience runs out it kills the oldest zombie, and says so. A crowd or a
    /// big zombie is a real fight, and starts the count again.
    bool Tick(World& world);

private:
    int patience_;
    int count_while_big_;
    int frames_ = 0;
};

}  // namespace holdout
