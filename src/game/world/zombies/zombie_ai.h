#pragma once

#include <string_view>

#include "game/world/zombies/zombie_steering.h"

namespace holdout {

class Object;

/// The mind of a zombie that no player controls: it chases its target and decides when to attack.
/// It runs only on the device that has authority.
class ZombieAi {
public:
    explicit ZombieAi(ZombiesScr& zombie) : zombie_(zombie), steering_(zombie) {}

    /// One physics step.
    void Step();
    /// Attacks at arm's length: a shooter bites instead of shooting.
    void AttackUpClose();

private:
    void MovingAlgorithm();
    void Chase(Vec3 target);
    void Walk();
    void Turn();
    void CollideWithZombies();
    void Attack(std::string_view clip);
    void HeadFor(Vec3 place);
    bool IsBlockedByItem() const;
    bool CanHit(Vec3 target) const;

    ZombiesScr& zombie_;
    ZombieSteering steering_;
};

}  // namespace holdout
