/*
 * Applies what other devices report to the local world. For shots, bites, events and mines the
 * sender's id picks the hero or zombie that acts, and a report whose sender has none here is
 * dropped. A bite is aimed at the local hero and must pass several checks first, while payments
 * and the wave clock carry no sender and go straight to their receivers.
 */
#include "game/core/online/match_reports.h"

#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/weapons/shots.h"
#include "game/world/zombies/zombie_attack.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void MatchReports::GetHeroShoot(const ShotMessage& shot, int sender) const {
    if (HeroScr* shooter = HeroOfPlayer(GetWorld(), sender)) ReplayShot(*shooter, shot);
}

/// A hit is believed only when a zombie could have dealt it: so hard, and from so near.
void MatchReports::GetZombHeroAttack(const ZombieHitMessage& hit, int sender) const {
    constexpr float kImpossibleDamage = 100;
    // This is a squared distance, so the reach is about 38.7 units: a biter 30 away gives 900 and
    // passes, one 40 away gives 1600 and does not.
    constexpr float kReachSquared = 1500;
    HeroScr* hero = LocalHero(GetApp());
    const ZombiesScr* biter = ZombieOfPlayer(GetWorld(), sender);
    if (hero == nullptr || biter == nullptr || hero->Hp <= 0) return;
    // A damage of 99 passes and 100 is refused, unless the hero wears the eggshell, which lifts
    // the upper limit but not the ban on negative values.
    if (hit.damage < 0 || (hit.damage >= kImpossibleDamage && !hero->Wears(Head::Eggshell))) return;
    if (!Area::Below(hero->Position(), kReachSquared).Holds(biter->Position())) return;
    hero->ZombieHit(Vec3(0));
    // A seeker's bite still counts as a hit, but with no damage, whatever the message says.
    TakeBite(*hero, *biter, biter->IsSeeker ? 0 : hit.damage);
}

void MatchReports::GetWaveTimer(const WaveMessage& clock) const {
    if (auto* waves = All<ZombieRespawnSystemScr>().First()) waves->GetWaveTimer(clock);
}

void MatchReports::GetEvent(const HeroEventMessage& event, int sender) const {
    HeroScr* hero = HeroOfPlayer(GetWorld(), sender);
    if (hero == nullptr) return;
    if (event.kind == HeroEventMessage::Kind::Revived) hero->ShowRevival();
    if (event.kind == HeroEventMessage::Kind::WaterGift) ShowWaterGift(hero->Self());
}

void MatchReports::ShowWaterGift(const Object& hero) const {
    constexpr float kEffectHeight = 10;
    constexpr int kWater = 5;
    Get<Effects>().ShowAbove(Effect::WaterGained, hero, kEffectHeight);
    Get<Sounds>().PlaySound2(Sound::Chicken, Overlap::Allowed);
    // Every device shows the gift, but only the server adds the 5 water; guests take the total
    // from the farm snapshot.
    if (Get<Match>().IsServer) Get<Match>().Money.Add(Resource::Water, kWater);
}

void MatchReports::GetMoney(const MoneyMessage& reward) const {
    const int coins = reward.money[Resource::Coins];
    const int gems = reward.money[Resource::Gems];
    // A zombie player is tried first, and coins come before gems: 5 coins with 3 gems pay just the
    // 5 coins. A zombie that gets neither falls through to the hero's part, where coins cannot be
    // positive, so nobody is paid twice.
    if (const Handle<Object>& own_zombie = Get<Match>().HeroZombObj) {
        auto& zombie = own_zombie->Require<ZombiesScr>();
        if (coins > 0) return zombie.Add1CoinLocal(coins);
        if (gems > 0) return zombie.AddAlmazesLocal(gems);
    }
    HeroScr* hero = LocalHero(GetApp());
    if (hero != nullptr && coins > 0) hero->Add1CoinLocal(coins);
}

void MatchReports::GetSeaMine(const SeaMineMessage& /*blast*/, int sender) const {
    if (HeroScr* hero = HeroOfPlayer(GetWorld(), sender)) hero->ExplodeSeaMine();
}

}  // namespace holdout
