/*
 * Flies one copy of a shot and settles what it does to whatever it meets. Start turns and launches
 * it, OnTriggerEnter passes a hittable zombie to Hit, and Update watches for the ground. Hit shows
 * the effects, rewards the shooter if the shot is the local player's, and takes health only where
 * the zombie is simulated. Remove is the common end, whether by obstacle, ground, zombie or timer,
 * but a flame passes through zombies and ground.
 */
#include "game/world/weapons/bullet_scr.h"

#include "engine/audio/sound_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/state/index/layer.h"
#include "game/state/index/spell.h"
#include "game/state/index/tag.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hero_companions.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/labels/zomb_health_bar_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr float kUnitsPerSpeed = 90;
constexpr float kLifeSeconds = 4;
constexpr float kFlameSeconds = 0.7F;
// Compounds, so a flame doubles in size in about 12 frames.
constexpr float kFlameGrowthPerFrame = 1.06F;
/// A bullet shows only once it has left the muzzle flash.
constexpr float kUnseenSeconds = 0.03F;
constexpr std::array kSpriteChildren{0, 1};

constexpr int kBlastShakeFrames = 20;
constexpr float kHealthBarSeconds = 5;

constexpr float kGorillaDamage = 2;
constexpr float kWolfDamageToDogs = 5;
constexpr float kBatHealing = 0.1F;
constexpr float kLifeSteal = 0.5F;
constexpr float kBestLifeSteal = 0.8F;

constexpr int kShortFreezeFrames = 150;
constexpr int kLongFreezeFrames = 300;
constexpr int kLongFreezeLevel = 3;
constexpr int kFrostbiteLevel = 4;
constexpr int kFreezesBigLevel = 5;
constexpr int kPoisonFrames = 600;
constexpr int kStunFrames = 100;

// The time is set, not added, so another hit restarts it: 150 frames at level 2, 300 from level 3.
// A big zombie stays unfrozen below level 5, yet loses the extra point of health from level 4.
void Freeze(ZombiesScr& zombie, int level) {
    if (!zombie.IsBig || level >= kFreezesBigLevel)
        zombie.TimeFreeze = level >= kLongFreezeLevel ? kLongFreezeFrames : kShortFreezeFrames;
    if (level >= kFrostbiteLevel) zombie.Hp -= 1;
}

// A big zombie gets no stun time, only a second BulletHit with its first flag set.
void Stun(ZombiesScr& zombie) {
    if (zombie.IsBig) {
        zombie.BulletHit(true, false);
    } else {
        zombie.TimeOglushen = kStunFrames;
    }
}

}  // namespace

void BulletScr::Start() {
    After(IsFire ? kFlameSeconds : kLifeSeconds, [this] { Remove(); });
    // A zero MoveDir gives no direction to turn to, so such a bullet keeps its rotation and stands
    // still.
    if (MoveDir != Vec3(0)) Self().SetRotation(FromToRotation(Self().Forward(), MoveDir) * Self().Rotation());
    Require<Rigidbody>().SetVelocity(MoveDir * Speed * kUnitsPerSpeed);
    ShowSprites(false);
    if (!IsFire) After(kUnseenSeconds, [this] { ShowSprites(true); });
    // Start runs after the creator has set the buffs, so this doubles the buffed value: 10, made
    // 13 by the cowboy head, flies as 26. Hits, blasts and healing all count from it.
    if (IsShotWithGorilla()) Dmg *= kGorillaDamage;
}

// A hero's shot, or the arrow of its head, counts that hero's pet, from the local hero or from the replica's
// snapshots, so the copy that keeps a zombie's health doubles the shots of whoever carries the gorilla. A turret's
// goes by the local player's pet.
bool BulletScr::IsShotWithGorilla() const {
    if (const HeroScr* shooter = ownerHS ? ownerHS.Get() : wearerHS.Get()) return shooter->Has(Pet::Gorilla);
    return Get<Progress>().PetIndex == Pet::Gorilla;
}

void BulletScr::Update() {
    if (Position().y < 0) HitGround();
    if (IsFire) Self().SetLocalScale(Self().LocalScale() * kFlameGrowthPerFrame);
}

void BulletScr::ShowSprites(bool shown) {
    for (const int child : kSpriteChildren) Self().Child(child).Require<SpriteRenderer>().SetEnabled(shown);
}

void BulletScr::Tint(Color color) {
    for (const int child : kSpriteChildren) Self().Child(child).Require<SpriteRenderer>().color = color;
}

// Solid colliders matter only on the obstacle layer, where flames end too. Zombies are struck
// through their trigger colliders.
void BulletScr::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger) {
        if (other.Self().Layer() == Layer::Obstacles) Remove();
        return;
    }
    ZombiesScr* zombie = other.Self().HasTag(Tag::Zombies) ? other.GetComponent<ZombiesScr>() : nullptr;
    if (zombie != nullptr && zombie->IsHittable()) Hit(*zombie);
}

void BulletScr::Hit(ZombiesScr& zombie) {
    zombie.BulletHit(false, false);
    if (!IsFire && zombie.BloodPart != nullptr) Instantiate(zombie.BloodPart, Position(), kNoRotation);
    if (HeroPet* pet = ownerHS ? ownerHS->PetScript() : nullptr) pet->OnOwnersBulletHit();
    if (IsOwn) RewardShooter(zombie);
    // Called on every copy, before the check for simulation, because it may also push the zombie.
    // The raised damage goes on to the blast as well.
    const float damage = ShooterBonus(zombie);
    if (zombie.IsSimulatedHere()) {
        zombie.Hp -= damage;
        Afflict(zombie);
    }
    if (IsBoom && Blast(damage, true)) ShakeForBlast();
    if (!IsFire) Remove();
}

// A fallen hero, or one whose wounds are about to fell it, is not healed: any health would stand it up again.
void BulletScr::RewardShooter(ZombiesScr& zombie) const {
    if (auto* bar = All<ZombHealthBarScr>().First()) bar->ShowHp(zombie.Self(), kHealthBarSeconds);
    HeroScr* hero = LocalHero(*this);
    if (hero == nullptr || hero->IsDie || hero->Hp <= 0) return;
    // Both heals count from Dmg, without the wolf's factor, and they add up: at 20 the vampire
    // spell heals 10, or 16 at its top level, and the bat 2 more.
    if (hero->TimeVampire > 0) hero->Heal(Dmg * (hero->VampireUpgrade >= kMaxSpellLevel ? kBestLifeSteal : kLifeSteal));
    if (hero->Has(Pet::Bat)) hero->Heal(Dmg * kBatHealing);
}

// Every copy of a hero's shot knows the shooter's head and pet, from the local hero or from the replica's snapshots,
// so the device that keeps the zombie's health applies them, whoever fired.
float BulletScr::ShooterBonus(ZombiesScr& zombie) const {
    const HeroScr* hero = IsOwn ? LocalHero(*this) : ownerHS.Get();
    if (hero == nullptr || zombie.IsNoEffects || zombie.IsClient) return Dmg;
    // Normalized, so the push is equally strong at any distance from the hero.
    if (hero->Wears(Head::Bull)) zombie.Body().Push(Normalized(zombie.Position() - hero->Position()));
    return hero->Has(Pet::Wolf) && zombie.IsDog ? Dmg * kWolfDamageToDogs : Dmg;
}

// Hit calls this only where the zombie is simulated. The effects are independent, so one bullet
// may freeze, poison and stun together.
void BulletScr::Afflict(ZombiesScr& zombie) const {
    if (IceLevel > 0) Freeze(zombie, IceLevel);
    if (IsPoison) zombie.TimePoison = kPoisonFrames;
    if (IsOglush) Stun(zombie);
}

// Unlike Hit, this blasts with plain Dmg, since no zombie was struck from which to work out a
// bonus, and it reveals nobody.
void BulletScr::HitGround() {
    if (IsBoom) {
        Blast(Dmg, false);
        ShakeForBlast();
    }
    if (!IsFire) Remove();
}

bool BulletScr::Blast(float damage, bool reveals) {
    if (BoomObj != nullptr) Instantiate(BoomObj, Position(), kNoRotation);
    // BoomDistance is already squared, so 400 reaches 20 units.
    const Targets<ZombiesScr> reached = BlastZombies(GetWorld(), Area::UpTo(Position(), BoomDistance), damage);
    for (ZombiesScr& zombie : reached) {
        if (reveals) zombie.IsVisible = true;
    }
    return !reached.empty();
}

void BulletScr::ShakeForBlast() const {
    if (!NotShake) ShakeCamera(*this, kBlastShakeFrames, 1);
}

void BulletScr::Remove() {
    Destroy(Self());
    // Goes by BoomObj, not IsBoom: a shot that a buff made explosive without a BoomObj blasts
    // without this sound.
    if (BoomObj != nullptr) Get<Sounds>().PlaySound2(BoomSound, Overlap::Allowed);
}

// The names are plain strings, so renaming a member does not change the name it is described
// under.
void BulletScr::Describe(Description<BulletScr>& d) {
    d.Field("Dmg", &BulletScr::Dmg);
    d.Field("Speed", &BulletScr::Speed);
    d.Field("MoveDir", &BulletScr::MoveDir);
    d.Field("IsBoom", &BulletScr::IsBoom);
    d.Field("BoomDistance", &BulletScr::BoomDistance);
    d.Field("BoomObj", &BulletScr::BoomObj);
    d.Field("BoomSound", &BulletScr::BoomSound);
    d.Field("NotShake", &BulletScr::NotShake);
    d.Field("IsFire", &BulletScr::IsFire);
    d.Field("IceLevel", &BulletScr::IceLevel);
    d.Field("IsOglush", &BulletScr::IsOglush);
    d.Field("IsPoison", &BulletScr::IsPoison);
    d.Field("IsOwn", &BulletScr::IsOwn);
    d.Field("ownerHS", &BulletScr::ownerHS);
}

}  // namespace holdout
