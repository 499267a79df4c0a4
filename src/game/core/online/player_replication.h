#pragma once

#include "game/core/collaborator.h"
#include "game/core/online/snapshots.h"

namespace holdout {

class HeroScr;

/// Tells the room of the own hero and zombie, and keeps a copy of everyone else's.
class PlayerReplication : public Collaborator {
public:
    using Collaborator::Collaborator;

    void SendHero() const;
    void GetHero(const PlayerSnapshot& snapshot, int sender) const;

private:
    void SendOwnZombie() const;
    void FollowHero(const PlayerSnapshot::Hero& state, int owner) const;
    void CreateHero(const PlayerSnapshot::Hero& state, int owner) const;
    void FollowDeath(HeroScr& hero, bool is_dead) const;
    void PayForKill(const HeroScr& hero) const;
    void FollowZombie(const PlayerSnapshot::Zombie& state, int owner) const;
};

}  // namespace holdout
