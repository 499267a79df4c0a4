#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class ZombiesScr;

/// The local player on the side of the horde.
class ZombiePlayer : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Gives up the hero. The zombie itself is then bought in the zombie window.
    void BeZombie() const;
    /// Opens the zombie window and switches the buttons; `forced` does so for a hero too.
    void ShowControls(bool forced) const;

    /// Mines are hidden from a player's zombie, unless it is one that curses them. Bait always shows.
    void UpdateMines() const;

    void ZombAttack() const;
    void ZombAttack2() const;

    static void Describe(Description<ZombiePlayer>& d);

private:
    ZombiesScr* OwnZombie() const;
    /// The own zombie, unless it is kept from attacking.
    ZombiesScr* Attacker() const;
    void HideHeroInterface() const;
    void LabelPrey() const;
};

}  // namespace holdout
