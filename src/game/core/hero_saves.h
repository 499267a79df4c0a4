#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class HeroScr;
struct HeroSaveClass;

/// Remembers the hero of each recent room, so that leaving and rejoining changes nothing.
class HeroSaves : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// A level has loaded: nothing is saved until its room's entry has been restored.
    void Begin() { is_loaded_ = false; }
    void LoadHero();
    /// Called every second.
    void SavingHero() const;

private:
    HeroSaveClass Capture(const HeroScr& hero) const;
    void Restore(HeroScr& hero, const HeroSaveClass& save) const;

    bool is_loaded_ = false;
};

}  // namespace holdout
