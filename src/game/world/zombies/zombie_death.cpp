/*
 * Carries out a zombie's end in one pass: sound, corpse, coins for the local player, wood from
 * beavers, and last the removal of the object. The removal closes the sequence because the steps
 * before it still read the zombie's position, model and children.
 */
#include "game/world/zombies/zombie_death.h"

#include "game/state/effects.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombie_die_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombieDeath::Die() {
    zombie_.Utter(zombie_.ZombieDieSounds);
    if (!zombie_.HideDie && zombie_.DieObj != nullptr) LeaveCorpse();
    zombie_.Get<Match>().Money.Add(Resource::Coins, Bounty());
    if (!zombie_.IsSeeker) FeedBeavers();
    zombie_.Destroy(zombie_.Self());
}

void ZombieDeath::LeaveCorpse() {
    constexpr float kBackwardImpulse = -10;
    // The factor is negative, so the corpse is thrown against the direction in which the zombie
    // was moving.
    const Object& root = *zombie_.ZombieRoot;
    Object& corpse = zombie_.Instantiate(zombie_.DieObj, root.Position(), root.Rotation());
    corpse.Require<ZombieDieScr>().Fall(*zombie_.ZombieModel, zombie_.MoveDir * kBackwardImpulse);
    // Counting down keeps the remaining indices valid while children move to the corpse. Effects
    // moved there outlast the zombie, which is destroyed right after.
    for (int index = zombie_.Self().ChildCount() - 1; index >= 0; --index) {
        Object& child = zombie_.Self().Child(index);
        if (child.HasTag(Tag::Effects)) child.SetParent(&corpse);
    }
}

// The first matching case decides: the player's own zombie pays its fixed reward, and a player who
// is not on the human side gets nothing from others. For a Tycoon, wave 6 pays 6 * 1.5 = 9, a wave
// number below 1 counts as 1, and without a wave system it is 5.
int ZombieDeath::Bounty() const {
    constexpr double kTycoonCoinsPerWave = 1.5;
    constexpr int kTycoonCoinsWithoutWaves = 5;
    if (zombie_.IsMine()) return zombie_.DieIamZombieReward;
    if (!zombie_.Get<Match>().IsIamHuman) return 0;
    const HeroScr* hero = LocalHero(zombie_);
    if (hero != nullptr && hero->Wears(Head::Tycoon)) {
        const auto& waves = zombie_.Get<ZombRespSyst>().ZRS;
        return waves ? SaturatingInt(std::max(waves->CurrentWave, 1) * kTycoonCoinsPerWave) : kTycoonCoinsWithoutWaves;
    }
    return hero != nullptr && hero->Wears(Head::BountyHunter) ? 2 : 1;
}

void ZombieDeath::FeedBeavers() {
    constexpr int kWood = 5;
    constexpr float kEffectHeight = 10;
    constexpr float kSoundDelay = 0.8F;
    Match& match = zombie_.Get<Match>();
    for (HeroScr& hero : zombie_.All<HeroScr>()) {
        if (hero.IsDie || !hero.Has(Pet::Beaver) || !hero.pet) continue;
        hero.Get<Effects>().ShowAbove(match.IsFarm ? Effect::WaterGained : Effect::WoodGained, *hero.pet,
                                      kEffectHeight);
        hero.Run(hero.Get<Sounds>().PlaySound2WithPauseCoroutine(Sound::Beaver, kSoundDelay, Overlap::Never));
        // The effect and the sound run for every living hero with a beaver, but only the local
        // player's hero brings wood into this device's purse.
        if (match.HeroObj == hero.Self()) match.Money.Add(Resource::Wood, kWood);
    }
}

}  // namespace holdout
