/*
 * Runs the pirate's and the viking's spells, which start in OnEnable and finish with
 * SetEnabled(false), so that enabling one again casts it anew. The pirate's hangs an aura on the
 * wearer's root and keeps renewing the local hero's haste while that hero is near. The viking's
 * blocks the attacks of zombies in reach in a single pass.
 */
#include "game/abilities/heads/skin_spells.h"

#include "engine/data/description.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void PirateHeadSpell::Describe(Description<PirateHeadSpell>& d) {
    d.Field("timeActive", &PirateHeadSpell::timeActive);
    d.Field("AuraObj", &PirateHeadSpell::AuraObj);
}

void PirateHeadSpell::OnEnable() {
    Get<Sounds>().PlaySound2(Sound::Pirate, Overlap::Allowed);
    Object& wearer = Self().Root();
    aura_ = Instantiate(AuraObj, wearer.Position());
    aura_->SetParent(&wearer);
    Run(Rally());
}

void PirateHeadSpell::OnDisable() { Destroy(aura_); }

/// Each device hastens its own hero, for a little longer than until the next look.
Routine PirateHeadSpell::Rally() {
    constexpr int kLooksPerSecond = 4;
    constexpr int kHasteFrames = 30;
    constexpr float kReachSquared = 1600;
    // The bound is inclusive and the first look does not wait, so a timeActive of 5 gives 21 looks
    // over about five seconds.
    for (int look = 0; look <= timeActive * kLooksPerSecond; ++look) {
        if (look > 0) co_await Frames(kFramesPerSecond / kLooksPerSecond);
        HeroScr* hero = LocalHero(*this);
        const bool is_near = hero != nullptr && Area::Below(Position(), kReachSquared).Holds(hero->Position());
        if (is_near && !hero->IsDie) hero->timePirateSpeedUp = kHasteFrames;
    }
    SetEnabled(false);
}

void VikingHeadSpell::OnEnable() {
    constexpr float kReachSquared = 1800;
    constexpr int kFrightFrames = 300;
    Get<Sounds>().PlaySound2(Sound::Viking, Overlap::Allowed);
    for (ZombiesScr& zombie : HittableZombies(*this, kReachSquared)) {
        if (!zombie.IsNoEffects) zombie.BlockAttacks(kFrightFrames);
    }
    SetEnabled(false);
}

}  // namespace holdout
