/*
 * Runs head spells that act on the zombies around their own object. Burning ground, eye and
 * toadstool each start with a sound, do their work in timed steps and then remove their object.
 * The boar only adds its sound and the effect of its hit to what `ChargingBeast` does.
 */
#include "game/abilities/heads/area_head_spells.h"

#include "engine/data/description.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/state/sounds.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void DemonHeadSpell::Describe(Description<DemonHeadSpell>& d) {
    d.Field("damagePerSec", &DemonHeadSpell::damagePerSec);
    d.Field("lifeTime", &DemonHeadSpell::lifeTime);
}

Routine DemonHeadSpell::Burn() {
    // Squared, so the ground reaches 20 units.
    constexpr float kReachSquared = 400;
    Get<Sounds>().PlaySound2(Sound::BurningGround, Overlap::Allowed);
    while (lifeTime > 0) {
        // Taken off before the wait, so a part of a second still gives a full hit: 2.5 hurts three
        // times, and 0 not at all. The object stays for one second after the last hit.
        lifeTime -= 1;
        HurtAround(*this, kReachSquared, damagePerSec);
        co_await Seconds(1);
    }
    Destroy(Self());
}

void EyeHeadSpell::Describe(Description<EyeHeadSpell>& d) { d.Field("damage", &EyeHeadSpell::damage); }

Routine EyeHeadSpell::Gaze() {
    constexpr float kReachSquared = 3025;
    constexpr float kOpeningSeconds = 0.4F;
    constexpr float kStaringSeconds = 0.25F;
    constexpr float kFadingSeconds = 2;
    Get<Sounds>().PlaySound2(Sound::Reveal, Overlap::Allowed);
    co_await Seconds(kOpeningSeconds);

    // Handles, because a zombie may be gone by the end of the wait below.
    std::vector<Handle<ZombiesScr>> revealed;
    for (ZombiesScr& zombie : HittableZombies(*this, kReachSquared)) {
        // Zombies that were visible already are neither revealed nor hurt.
        if (zombie.IsVisible) continue;
        zombie.Reveal();
        revealed.emplace_back(zombie);
    }
    co_await Seconds(kStaringSeconds);

    for (const Handle<ZombiesScr>& zombie : revealed) {
        // Skips those that vanished or died in the meantime.
        if (zombie && zombie->Hp > 0) zombie->TakeHit(damage);
    }
    DestroyAfter(kFadingSeconds);
}

void BoarHeadSpell::Describe(Description<BoarHeadSpell>& d) {
    d.Base<ChargingBeast>();
    d.Field("timeStunned", &BoarHeadSpell::timeStunned);
}

void BoarHeadSpell::Announce() { Get<Sounds>().PlaySound2(Sound::BoarCharge, Overlap::Allowed); }

// Stuns add up: 60 frames on top of 30 still to run make 90.
void BoarHeadSpell::Ram(ZombiesScr& zombie) { zombie.TimeOglushen += timeStunned; }

void FlyAgaricHeadSpell::Describe(Description<FlyAgaricHeadSpell>& d) {
    d.Field("expDelay", &FlyAgaricHeadSpell::expDelay);
    d.Field("expDistance", &FlyAgaricHeadSpell::expDistance);
    d.Field("damage", &FlyAgaricHeadSpell::damage);
    d.Field("timePoisoned", &FlyAgaricHeadSpell::timePoisoned);
    d.Field("expParticles", &FlyAgaricHeadSpell::expParticles);
}

void FlyAgaricHeadSpell::Start() {
    Get<Sounds>().PlaySound2(Sound::ToadstoolThrown, Overlap::Allowed);
    After(expDelay, [this] { Burst(); });
}

void FlyAgaricHeadSpell::Burst() {
    Instantiate(expParticles, Position(), kNoRotation);
    Get<Sounds>().PlaySound2(Sound::ToadstoolBurst, Overlap::Allowed);
    for (ZombiesScr& zombie : BlastAround(*this, expDistance, damage)) {
        // The burst runs on every device, but poison is added only where the zombie is simulated.
        // `timePoisoned` is in seconds and `TimePoison` in frames, and it adds to poison still at
        // work.
        if (zombie.IsSimulatedHere()) zombie.TimePoison += timePoisoned * kFramesPerSecond;
    }
    Destroy(Self());
}

}  // namespace holdout
