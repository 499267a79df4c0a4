#pragma once

namespace holdout {

class ZombiesScr;

/// A zombie's end: its last sound, its corpse and the local player's pay. Each device decides it for its own copy,
/// so nothing is sent.
class ZombieDeath {
public:
    explicit ZombieDeath(ZombiesScr& zombie) : zombie_(zombie) {}

    void Die();

private:
    void LeaveCorpse();
    int Bounty() const;
    void FeedBeavers();

    ZombiesScr& zombie_;
};

}  // namespace holdout
