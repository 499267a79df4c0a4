#pragma once

#include "engine/core/math.h"

namespace holdout {

/// A component whose `State` the host's snapshots carry to its copies on the other devices.
template <class State>
class Replicated {
public:
    virtual ~Replicated() = default;

    /// On the host.
    virtual State Report() const = 0;
    /// On a client, perhaps before the component has started.
    virtual void Follow(const State& state) = 0;
};

/// Of a farm plot, which is also an item.
struct PlotState {
    float GrowTimeCur = 0;
    bool IsReady = false;
    bool IsHasWater = false;
};

struct SheepState {
    Vec3 position{0};
    float yaw = 0;
    bool IsWalking = false;
};

/// Of the farm's zombie spawner.
struct FarmWaveState {
    bool IsWave = false;
    int zombies = 0;
};

}  // namespace holdout
