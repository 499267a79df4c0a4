#pragma once

#include "engine/core/component.h"
#include "game/abilities/spells/charging_beast.h"

// The head spells that hurt the zombies around an object of their own. Every device runs a copy.
namespace holdout {

/// Burning ground: hurts every zombie standing in it, once a second.
class DemonHeadSpell final : public Component {
public:
    float damagePerSec = 0;
    float lifeTime = 0;  ///< Seconds left.

    static void Describe(Description<DemonHeadSpell>& d);

private:
    void Start() override { Run(Burn()); }
    Routine Burn();
};

/// Reveals the invisible zombies far around, and hurts them a moment later.
class EyeHeadSpell final : public Component {
public:
    float damage = 0;

    static void Describe(Description<EyeHeadSpell>& d);

private:
    void Start() override { Run(Gaze()); }
    Routine Gaze();
};

/// A boar that stuns the zombies it tramples.
class BoarHeadSpell final : public ChargingBeast {
public:
    int timeStunned = 0;  ///< Frames.

    static void Describe(Description<BoarHeadSpell>& d);

private:
    void Announce() override;
    void Ram(ZombiesScr& zombie) override;
};

/// A thrown toadstool that bursts into poison.
class FlyAgaricHeadSpell final : public Component {
public:
    float expDelay = 0;     ///< Seconds.
    float expDistance = 0;  ///< Squared.
    float damage = 0;
    int timePoisoned = 0;  ///< Seconds.
    const Object* expParticles = nullptr;

    static void Describe(Description<FlyAgaricHeadSpell>& d);

private:
    void Start() override;
    void Burst();
};

}  // namespace holdout
