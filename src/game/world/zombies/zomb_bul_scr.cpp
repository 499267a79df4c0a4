/*
 * Flies a zombie's projectile from launch to its end. Start aims and launches it, after which a
 * trigger, the flight timer or the limit on its life finishes it. Hits and the timer go through
 * Burst, which adds the visual effect; scenery and old age go straight to End. Burst itself calls
 * End, so the closing sound and the acid splash come on either path.
 */
#include "game/world/zombies/zomb_bul_scr.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/state/effects.h"
#include "game/state/index/layer.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/armour.h"
#include "game/world/zombies/zombie_blasts.h"
#include "game/world/zombies/zombie_pay.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombBulScr::Describe(Description<ZombBulScr>& d) {
    d.Field("Dmg", &ZombBulScr::Dmg);
    d.Field("MoveDir", &ZombBulScr::MoveDir);
    d.Field("Parent", &ZombBulScr::Parent);
    d.Field("TimeToDestroy", &ZombBulScr::TimeToDestroy);
    d.Field("bomberRocket", &ZombBulScr::bomberRocket);
    d.Field("Speed", &ZombBulScr::Speed);
    d.Field("BulletType", &ZombBulScr::BulletType);
    d.Field("IsAcidBoom", &ZombBulScr::IsAcidBoom);
    d.Field("BoomDistance", &ZombBulScr::BoomDistance);
    d.Field("EffectOnDestroy", &ZombBulScr::EffectOnDestroy);
    d.Field("SoundCreate", &ZombBulScr::SoundCreate);
    d.Field("SoundDestroy", &ZombBulScr::SoundDestroy);
    d.Field("SoundOnDestroy", &ZombBulScr::SoundOnDestroy);
    d.Method("_Destroy", &ZombBulScr::End);
}

// The creator must have set MoveDir, Speed and TimeToDestroy by now, because they are read here
// once for the launch and the choice of a timer.
void ZombBulScr::Start() {
    constexpr float kUnitsPerSpeed = 90;
    constexpr float kLifeSeconds = 2;
    Self().SetRotation(FromToRotation(Self().Forward(), MoveDir) * Self().Rotation());
    Require<Rigidbody>().SetVelocity(MoveDir * Speed * kUnitsPerSpeed);
    Get<Sounds>().PlaySound2(SoundCreate, Overlap::Allowed);
    // Bounds the flight of a shot that meets nothing. At Speed 1 and with a MoveDir of length 1,
    // it sets off at 90 units a second, or 180 in its lifetime.
    After(kLifeSeconds, [this] { End(); });
    // Remembered apart, since TimeToDestroy itself counts down to 0 and could then no longer be
    // told from a shot without a timer.
    has_flight_timer_ = TimeToDestroy > 0;
}

void ZombBulScr::Update() {
    if (!has_flight_timer_) return;
    // Reaching height 0 bursts it even with time left.
    if (TimeToDestroy > 0 && Position().y > 0) {
        TimeToDestroy -= kFrameTime;
    } else {
        Burst();
    }
}

// Scenery only stops it; what it hits, or its fuse, makes it burst.
void ZombBulScr::OnTriggerEnter(Collider& other) {
    constexpr LayerMask kScenery = LayerMask::Of({Layer::Obstacles, Layer::Ground});
    // Heroes and items are struck through their trigger colliders. A solid collider, or anything a
    // bomber rocket meets, is checked only for being scenery.
    if (!other.IsTrigger || bomberRocket) {
        if (kScenery.Has(other.Self().Layer())) End();
    } else if (auto* item = other.GetComponent<ItemScr>()) {
        Hit(*item);
    } else if (auto* hero = other.GetComponent<HeroScr>(); hero != nullptr && !hero->IsDie) {
        Hit(*hero);
    }
}

void ZombBulScr::Hit(ItemScr& item) {
    // Only the device with authority takes the health; the item's reaction and the sound are for
    // every device.
    if (Get<Match>().HasAuthority()) item.Hp -= Dmg;
    item.ZombieHit();
    if (ZombiesScr* shooter = OwnShooter()) RewardHit(*shooter, item, CoinOver::Attacker);
    Get<Sounds>().PlaySound2(SoundDestroy, Overlap::Allowed);
    Burst();
}

void ZombBulScr::Hit(HeroScr& hero) {
    // Acid wounds even the owner of a toad.
    hero.Has(Pet::Toad) && !IsAcidBoom ? Mend(hero) : Wound(hero);
    if (ZombiesScr* shooter = OwnShooter()) RewardHit(*shooter, hero, CoinOver::Attacker);
    Get<Sounds>().PlaySound2(SoundDestroy, Overlap::Allowed);
    Burst();
}

void ZombBulScr::Wound(HeroScr& hero) {
    constexpr int kPoisonedFrames = 300;
    constexpr int kFrogPoisonedFrames = 30;
    constexpr int kPoisonProofSprint = 5;
    HurtHero(hero, Harm::Shot, Dmg);
    // Immunity covers the poison alone: the damage above has already been dealt.
    const bool is_immune = hero.isDroid || (hero.TimeRun > 0 && hero.RunUpgrade >= kPoisonProofSprint);
    if (BulletType == Type::Poisonous && !hero.IsClient && !is_immune) {
        hero.TimePoison = hero.Wears(Head::Frog) ? kFrogPoisonedFrames : kPoisonedFrames;
    }
    hero.ZombieHit(Vec3(0));
}

/// The toad turns the hit into medicine.
void ZombBulScr::Mend(HeroScr& hero) {
    constexpr float kHealing = 3;
    constexpr float kEffectHeight = 10;
    // A hero at full health gets no effect or sound, yet the pinata is still paid below.
    if (hero.Hp < hero.MaxHp) {
        Get<Effects>().ShowAbove(Effect::Heal, hero.Self(), kEffectHeight);
        Get<Sounds>().PlaySound2(Sound::SmallHeal, Overlap::Never);
    }
    if (hero.IsClient) return;
    hero.Heal(kHealing);
    PayPinata(hero);
}

void ZombBulScr::Burst() {
    if (EffectOnDestroy != nullptr) Instantiate(EffectOnDestroy, Position(), kNoRotation);
    End();
}

void ZombBulScr::End() {
    Get<Sounds>().PlaySound2(SoundOnDestroy, Overlap::Allowed);
    if (IsAcidBoom) SplashAcid(*this, OwnShooter());
    Destroy(Self());
}

// Null for a shot of any other zombie, which is why callers test it before giving a reward.
ZombiesScr* ZombBulScr::OwnShooter() const {
    return Parent == Get<Match>().HeroZombObj ? Parent->GetComponent<ZombiesScr>() : nullptr;
}

}  // namespace holdout
