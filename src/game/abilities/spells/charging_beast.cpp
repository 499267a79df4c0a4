/*
 * Moves a summoned beast and hurts the zombies around it, in two routines that run side by side.
 * Start announces it and turns it before launching them, since Charge follows the beast's forward
 * direction each frame. Subclasses supply the announcement and the ramming.
 */
#include "game/abilities/spells/charging_beast.h"

#include "engine/data/description.h"
#include "engine/graphics/particle_system.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ChargingBeast::Describe(Description<ChargingBeast>& d) {
    d.Field("lifeTime", &ChargingBeast::lifeTime);
    d.Field("speed", &ChargingBeast::speed);
    d.Field("damagePerQuarterSecond", &ChargingBeast::damagePerQuarterSecond);
    d.Field("particles", &ChargingBeast::particles);
    d.Field("model", &ChargingBeast::model);
    d.Field("heroT", &ChargingBeast::heroT);
}

void ChargingBeast::Start() {
    Announce();
    // Flat drops the vertical part, so a caster who looks up or down still sends the beast along
    // level ground.
    if (heroT) Self().SetRotation(LookRotation(Flat(heroT->Forward())));
    Run(Charge());
    Run(Trample());
}

Routine ChargingBeast::Charge() {
    for (int frame = 0; frame < FramesIn(lifeTime); ++frame) {
        Self().SetPosition(Position() + Self().Forward() * speed * kFrameTime);
        co_await NextFrame();
    }
    for (const Handle<ParticleSystem>& emitter : particles) emitter->Stop();
    Destroy(model);
    // The remaining second lets particles already in the air fade out after the emitters have
    // stopped.
    DestroyAfter(1);
}

Routine ChargingBeast::Trample() {
    constexpr int kHits = 10;
    constexpr float kSecondsBetweenHits = 0.25F;
    constexpr float kReachSquared = 121;
    std::vector<Handle<ZombiesScr>> rammed;
    for (int hit = 0; hit < kHits; ++hit) {
        // Searched again at each hit from the current position, within 11 units, so the beast
        // reaches new zombies as it runs. The ten hits fall at 0 to 2.25 seconds, whatever
        // lifeTime is.
        for (ZombiesScr& zombie : HittableZombies(*this, kReachSquared)) {
            zombie.TakeHit(damagePerQuarterSecond);
            const bool was_rammed = std::find(rammed.begin(), rammed.end(), zombie) != rammed.end();
            if (was_rammed || zombie.IsNoEffects || !zombie.IsSimulatedHere()) continue;
            Ram(zombie);
            // Reached after a real Ram alone: a zombie skipped because another device simulates it
            // is tested again at the next hit.
            rammed.emplace_back(zombie);
        }
        co_await Seconds(kSecondsBetweenHits);
    }
}

}  // namespace holdout
