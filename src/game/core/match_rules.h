#pragma once

#include "game/core/collaborator.h"

namespace holdout {

/// The rules of a level that no single object in it owns: income, and who has won.
class MatchRules : public Collaborator {
public:
    using Collaborator::Collaborator;

    void Update();
    /// The building that the level is about has fallen, and every hero falls with it.
    void DefeatDefence() const;

private:
    void LimitCocoons() const;
    void CountPlayers() const;
    void PayIncome();
    void Judge() const;
    /// No hero stands, and none can get up again by itself.
    bool AreHeroesBeaten() const;

    int income_frames_ = 0;
};

}  // namespace holdout
