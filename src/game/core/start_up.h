#pragma once

#include "game/core/collaborator.h"

namespace holdout {

/// What the controller does once, before its first frame.
class StartUp : public Collaborator {
public:
    using Collaborator::Collaborator;

    void Run() const;

private:
    void TakeDeviceId() const;
    void CountRun() const;
    /// Pays what a match had earned when the last run was cut off.
    void ReturnLostGems() const;
};

}  // namespace holdout
