#pragma once

#include <vector>

#include "engine/core/component.h"

namespace holdout {

class ParticleSystem;
class ZombiesScr;

/// A summoned animal that runs the way its caster faced and tramples what it meets. Every device runs a copy.
class ChargingBeast : public Component {
public:
    float lifeTime = 0;  ///< Seconds of running.
    float speed = 0;
    float damagePerQuarterSecond = 0;
    std::vector<Handle<ParticleSystem>> particles;
    Handle<Object> model;  ///< Goes when the run ends; the dust settles after it.
    Handle<Object> heroT;  ///< The caster.

    static void Describe(Description<ChargingBeast>& d);

protected:
    /// Shows and sounds its coming.
    virtual void Announce() = 0;
    /// What it does to a zombie besides the damage: once, and only where that zombie is simulated.
    virtual void Ram(ZombiesScr& zombie) = 0;

private:
    void Start() override;
    Routine Charge();
    Routine Trample();
};

}  // namespace holdout
