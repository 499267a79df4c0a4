#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/description.h"
#include "game/state/index/dop_sprite.h"

namespace holdout {

/// What ails or drives a zombie for a while. Each timer holds the frames that are left.
struct ZombieStatus {
    /// How long a frosty item or head freezes its attacker.
    static constexpr int kFrostbiteFrames = 300;

    int TimeOglushen = 0;        ///< Stunned: neither moves nor attacks.
    int TimeFreeze = 0;          ///< Moves at half speed.
    int TimePoison = 0;          ///< Loses a point of health every second.
    int TimeCommander = 0;       ///< Hurries after its commander.
    int attackBlockedTimer = 0;  ///< Cannot attack. -1 once the end of the block has been noticed.
    /// One bit for each running timer, as it travels in snapshots.
    uint8_t StatusByte = 0;

    bool IsStunned() const { return TimeOglushen > 0; }
    bool IsAttackBlocked() const { return attackBlockedTimer > 0; }

    /// Sets `StatusByte` from the timers.
    void EncodeStatus();
    /// Sets the timers from `StatusByte`.
    void DecodeStatus();
    /// One frame passes for every timer but the attack block. An immune zombie loses them all.
    void CountStatusDown(bool immune);
    /// One frame passes for the attack block. True in the one frame in which it ends.
    bool CountAttackBlockDown();
    /// Ends the stun, the frost and the poison.
    void Cure();
    /// The icon to show over the zombie, if any.
    std::optional<DopSprite> StatusIcon(bool visible) const;

    static void Describe(Description<ZombieStatus>& d);
};

}  // namespace holdout
