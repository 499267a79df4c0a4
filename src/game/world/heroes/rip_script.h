#pragma once

#include "engine/core/component.h"

namespace holdout {

/// A tombstone: it raises one dead hero and crumbles.
class RIP_Script final : public Component {
public:
    bool ripIsUsed = false;  ///< The host has promised it to a player.

    /// The oldest tombstone that has not been promised, or null.
    static RIP_Script* FirstUnused(World& world);

    /// Promises it, and lets it stand until the player has arrived.
    void DeleteAfterPause();
    void Crumble();

    static void Describe(Description<RIP_Script>& d);
};

}  // namespace holdout
