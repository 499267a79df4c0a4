#pragma once

#include "game/core/collaborator.h"

namespace holdout {

struct FarmSnapshot;
struct SheepSnapshot;

/// The host's sheep, water stock and raids, and a guest's copies of them. The plots travel as items.
class FarmReplication : public Collaborator {
public:
    using Collaborator::Collaborator;

    void SendSheeps() const;
    void SendFarm() const;

    void GetSheeps(const SheepSnapshot& snapshot) const;
    void GetFarm(const FarmSnapshot& snapshot) const;
};

}  // namespace holdout
