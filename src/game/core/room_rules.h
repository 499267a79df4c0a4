#pragma once

#include "game/core/collaborator.h"

namespace holdout {

struct RoomSettings;

/// The room's options: keeping them between runs, switching them, and the size that they imply.
class RoomRules : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// The host keeps the size of its room, and whether it is open, in line with its mode.
    void Update() const;
    /// Takes the options that this player chose last.
    void LoadOptions() const;

    void ToggleGameMode() const;
    void ToggleKickMode() const;
    void ToggleHardMode() const;

    static void Describe(Description<RoomRules>& d);

private:
    RoomSettings& Options() const;
};

}  // namespace holdout
