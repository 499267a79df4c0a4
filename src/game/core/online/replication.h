#pragma once

#include "game/core/collaborator.h"

namespace holdout {

/// The two beats on which a device tells the room about what it owns. Each looks at the role anew,
/// so a new host simply carries on at its next beat.
class Replication : public Collaborator {
public:
    static constexpr float kQuickBeat = 0.2F;
    static constexpr float kSlowBeat = 1;

    using Collaborator::Collaborator;

    /// Everything that moves.
    void NetSending() const;
    /// Names and buildings.
    void NetSendingItems() const;
    void SendItemsNow() const;
};

}  // namespace holdout
