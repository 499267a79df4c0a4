#pragma once

#include "game/core/collaborator.h"
#include "game/core/online/snapshots.h"

namespace holdout {

/// The host's lists of zombies, items and cocoons, and a client's copies of them. A client creates the
/// copies that it lacks, refreshes the others, and retires those that a list no longer names.
class WorldReplication : public Collaborator {
public:
    using Collaborator::Collaborator;

    void SendZombies() const;
    void SendItems() const;
    void SendCocons() const;

    void GetZombies(const ZombiesSnapshot& snapshot) const;
    void GetItems(const ItemsSnapshot& snapshot) const;
    void GetCocons(const CocoonsSnapshot& snapshot) const;

    /// Makes the copies this device's own, when it has become the host.
    void TakeOver() const;

private:
    void FollowItem(Object& item, const ItemsSnapshot::Entry& entry) const;
    Object& CreateItem(const ItemsSnapshot::Entry& entry) const;
};

}  // namespace holdout
