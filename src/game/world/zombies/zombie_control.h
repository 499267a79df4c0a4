#pragma once

namespace holdout {

class ZombiesScr;

/// The player's hands on their own zombie.
class ZombieControl {
public:
    explicit ZombieControl(ZombiesScr& zombie) : zombie_(zombie) {}

    /// One frame of the movement stick. It is ignored during an attack, a flinch or a stun.
    void FollowStick();
    void Attack();

private:
    bool IsBusy() const;
    void Walk(float right, float forward);
    void Stand();

    ZombiesScr& zombie_;
};

}  // namespace holdout
