#pragma once

#include "game/core/collaborator.h"
#include "game/state/messages.h"

namespace holdout {

/// The receivers of what has just happened on another device: a shot, a bite, a payment, the wave clock.
class MatchReports : public Collaborator {
public:
    using Collaborator::Collaborator;

    void GetHeroShoot(const ShotMessage& shot, int sender) const;
    void GetZombHeroAttack(const ZombieHitMessage& hit, int sender) const;
    void GetWaveTimer(const WaveMessage& clock) const;
    void GetEvent(const HeroEventMessage& event, int sender) const;
    /// Pays coins, or else gems to a zombie player; nothing else can be given.
    void GetMoney(const MoneyMessage& reward) const;
    void GetSeaMine(const SeaMineMessage& blast, int sender) const;

private:
    void ShowWaterGift(const Object& hero) const;
};

}  // namespace holdout
