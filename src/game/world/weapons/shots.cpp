#include "game/world/weapons/shots.h"

#include "game/state/messages.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/bullet_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

constexpr Color kFrostTint{0, 0, 1, 1};
constexpr Color kBlastTint = Color::Hex(0xFFEB04);
constexpr Color kHeavyTint{1, 0, 0, 1};

constexpr float kHeadEffectChance = 0.1F;
constexpr float kCowboyDamage = 1.3F;
constexpr int kIceCubeLevel = 5;
constexpr float kKeenSight = 1.5F;
constexpr float kKeenerSight = 2;
constexpr int kKeenerSightLevel = 4;
constexpr float kMostDamage = 1000;

BulletScr& CreateBullet(HeroScr& hero, const WeaponScr& weapon, const ShotMessage::Bullet& shot) {
    auto& bullet = hero.Instantiate(weapon.Bullet, shot.origin, kNoRotation).Require<BulletScr>();
    bullet.ownerHS = hero;
    bullet.MoveDir = shot.direction;
    bullet.Dmg = shot.damage;
    return bullet;
}

void MakeExplosive(BulletScr& bullet, int level) {
    constexpr float kReachSquared = 300;
    constexpr float kBestReachSquared = 400;
    if (!bullet.IsBoom) bullet.NotShake = true;
    bullet.IsBoom = true;
    bullet.BoomDistance = level == kMaxSpellLevel ? kBestReachSquared : kReachSquared;
    bullet.Self().SetLocalScale(bullet.Self().LocalScale() * 2.0F);
    if (!bullet.IsOglush) bullet.Tint(kBlastTint);
}

bool IsLucky(const HeroScr& hero, Head head) {
    return hero.Wears(head) && hero.Get<Random>().Value() < kHeadEffectChance;
}

// A replica's spell levels come with the casts that this device has seen. One that joined while a spell ran knows
// only that it runs, from the status word, so at least at its first level.
void AddBuffs(BulletScr& bullet, const HeroScr& hero) {
    if (hero.Wears(Head::Cowboy)) bullet.Dmg *= kCowboyDamage;
    if (hero.TimeIceShoot > 0) {
        bullet.IceLevel = std::max(hero.IceUpgrade, 1);
        bullet.Tint(kFrostTint);
    }
    if (IsLucky(hero, Head::IceCube)) bullet.IceLevel = kIceCubeLevel;
    if (IsLucky(hero, Head::Snake)) bullet.IsPoison = true;
    if (hero.TimeHeavyShoot > 0) {
        bullet.IsOglush = true;
        bullet.Tint(kHeavyTint);
    }
    if (hero.TimeOchki > 0) bullet.Dmg *= hero.OchkiUpgrade >= kKeenerSightLevel ? kKeenerSight : kKeenSight;
    if (hero.TimeExplodeBuls > 0) MakeExplosive(bullet, hero.ExplodeBulsUpgrade);
}

float CheckedDamage(const HeroScr& sender, float damage) {
    if (damage > kMostDamage) sender.Get<Log>().Warning("Cheater - {}", sender.ClientID);
    return damage >= 0 && damage <= kMostDamage ? damage : 0;
}

}  // namespace

BulletScr& FireOwnBullet(HeroScr& hero, const WeaponScr& weapon, Vec3 origin, Vec3 direction) {
    BulletScr& bullet = CreateBullet(hero, weapon, {origin, direction, weapon.Dmg});
    bullet.IsOwn = true;
    AddBuffs(bullet, hero);
    return bullet;
}

// The shot carries only the weapon's damage. The replica's snapshots bring the shooter's head, pet and status word,
// and its casts the spells' levels, so the device that keeps a zombie's health adds what the shooter's own copy does.
void ReplayShot(HeroScr& replica, const ShotMessage& shot) {
    WeaponScr* weapon = replica.WeaponAt(shot.weapon);
    if (weapon == nullptr) return;
    for (ShotMessage::Bullet reported : shot.bullets) {
        reported.damage = CheckedDamage(replica, reported.damage);
        if (weapon->Bullet != nullptr) AddBuffs(CreateBullet(replica, *weapon, reported), replica);
    }
    weapon->Shoot(true);
}

}  // namespace holdout
