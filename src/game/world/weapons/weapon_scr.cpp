/*
 * Turns a held trigger into shots at the weapon's pace and keeps count of clip and reserve. GiveTo
 * must come first, as Update does nothing without a hero; shortly after Start, ReUpdateWeapon
 * replaces a local weapon's numbers with those of the tables. Each frame the reload clock runs
 * before the fire clock, whose tick goes through InvokeShoot to Shoot, and an empty clip leads to
 * BeginReload. A replica's weapon is fired from outside by Shoot(true), which spends no
 * ammunition.
 */
#include "game/world/weapons/weapon_scr.h"

#include <array>

#include "engine/audio/sound_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/foundation/uni_scrs.h"
#include "game/net/game_data.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/camera/camera_move.h"
#include "game/world/heroes/hands_weapons_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/shots.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {
namespace {

constexpr float kUpgradeDelay = 0.1F;
constexpr float kFlashSeconds = 0.2F;
/// The muzzle's first two children. A shot leaves the rest of what it holds, such as its glare, as it was.
constexpr std::array kFlashSprites{0, 1};
constexpr int kShakeFrames = 20;

constexpr float kWidestSpread = 2;
constexpr float kPoorAimSpread = 10;
constexpr float kEagleSpread = 0.25F;
constexpr float kTopHatFreeShots = 0.5F;

// The head with two masks fires twice the bullets, and pays for it in everything else.
constexpr int kTwoMasksFactor = 2;
constexpr float kTwoMasksInterval = 1.5F;

float DamageFactor(Head head) {
    if (head == Head::Eggshell) return 2;
    return head == Head::Professor ? 0.5F : 1;
}

}  // namespace

void WeaponScr::GiveTo(HeroScr& hero) {
    hero_ = hero;
    Ammo = MaxAmmo;
    ClipAmmo = ClipMaxAmmo;
    // A replica fires with the bullets its owner reports, so its own numbers need no change.
    if (hero.IsClient || !hero.Wears(Head::TwoMasks)) return;
    BulletsNumber *= kTwoMasksFactor;
    ReloadTime *= kTwoMasksFactor;
    RangeFire *= kTwoMasksFactor;
    // Multiplied in place and cut to whole frames, so call this once per weapon: a ShootTime of 5
    // becomes 7, and a second call would make it 10.
    ShootTime = static_cast<int>(static_cast<float>(ShootTime) * kTwoMasksInterval);
}

void WeaponScr::Start() {
    After(kUpgradeDelay, [this] { ReUpdateWeapon(); });
}

void WeaponScr::ReUpdateWeapon() {
    if (!hero_ || hero_->IsClient) return;
    const WeaponTables& tables = Get<WeaponTables>();
    // The place among the siblings picks the table row, so reordering the weapons would swap their
    // numbers.
    const int index = Self().SiblingIndex();
    Dmg = tables.WeapDamage.at(index) * DamageFactor(hero_->HeadIndex);
    // The table value overwrites what GiveTo doubled, so the factor is applied again.
    // BulletsNumber, RangeFire and ShootTime are not touched here and keep theirs.
    ReloadTime = tables.WeapTime.at(index) * (hero_->Wears(Head::TwoMasks) ? kTwoMasksFactor : 1);
    ClipAmmo = ClipMaxAmmo = tables.WeapClip.at(index);
    // The first weapon ignores saved ammunition and starts with a full clip.
    if (index == 0) return;
    Ammo = SavedAmmo != kNotSaved ? SavedAmmo : MaxAmmo;
    if (SavedClipAmmo != kNotSaved) ClipAmmo = SavedClipAmmo;
}

// A weapon taken in hand waits a full ShootTime before its first shot. The reload state is left
// alone, so a reload that was cut short goes on from its count.
void WeaponScr::OnEnable() {
    IsShooting = false;
    frames_since_tick_ = 0;
    DisableEffects();
}

void WeaponScr::Update() {
    if (!hero_) return;
    RunReloadClock();
    RunFireClock();
    // Ammo is public, so whatever was added to it is capped here.
    Ammo = std::min(Ammo, MaxAmmo);
}

void WeaponScr::RunReloadClock() {
    // Compares before it counts: after BeginReload sets zero, a ReloadTime of 60 ends at the 61st
    // check.
    if (!IsReloaded && frames_reloading_++ >= ReloadTime) Reload();
}

void WeaponScr::Reload() {
    // With a clip of 30 holding 12 and a reserve of 10, this loads 10 and leaves 22 in the clip.
    // The lower bound keeps an overfull clip from losing rounds. Even an infinite weapon loads no
    // more than Ammo holds.
    const int rounds = std::clamp(std::min(Ammo, ClipMaxAmmo - ClipAmmo), 0, ClipMaxAmmo);
    // Set even when nothing was loaded; a trigger still held then begins another reload at the
    // next tick.
    IsReloaded = true;
    ClipAmmo += rounds;
    if (!IsInfinitely) Ammo -= rounds;
}

// The clock ticks whether or not the trigger is held, so tapping is never faster than holding.
void WeaponScr::RunFireClock() {
    const int pace = hero_->TimeScream > 0 ? 2 : 1;
    // A scream counts each frame twice, so a ShootTime of 15 passes after 8 frames.
    if (++frames_since_tick_ * pace < ShootTime) return;
    frames_since_tick_ = 0;
    InvokeShoot();
}

void WeaponScr::InvokeShoot() {
    if (!IsReloaded || !IsShooting) return;
    if (ClipAmmo > 0) {
        Shoot(false);
        const bool is_free = hero_->Wears(Head::TopHat) && Get<Random>().Value() <= kTopHatFreeShots;
        // One round pays for the whole shot, however many bullets it fires.
        if (!is_free) --ClipAmmo;
    }
    // Not an else: the shot that empties the clip begins the reload in the same tick.
    if (ClipAmmo <= 0) BeginReload();
}

void WeaponScr::BeginReload() {
    IsReloaded = false;
    frames_reloading_ = 0;
    Get<Sounds>().PlaySound2(Ammo > 0 ? SoundReload : SoundEmpty, Overlap::Never);
}

// Spends no round itself; InvokeShoot does. A weapon without a Bullet still kicks, flashes and
// sounds.
void WeaponScr::Shoot(bool IsClient) {
    if (!IsClient && !IsShooting) return;
    ShowShot();
    if (!IsClient && Bullet != nullptr && BulletsNumber > 0) FireBullets();
}

void WeaponScr::ShowShot() {
    if (auto* holder = Self().GetComponentInParent<HandsWeaponsScr>()) holder->DoRecoil(RecoilPower);
    Get<Sounds>().PlaySound2(SoundShoot, Overlap::Allowed);
    // Pick needs something to choose from, so a weapon without flash sprites stops here.
    if (FireEffects.empty()) return;
    const Sprite& flash = Get<Random>().Pick(FireEffects);
    for (const int child : kFlashSprites) {
        Object& effect = Self().Child(kMuzzle).Child(child);
        if (auto* renderer = effect.GetComponent<SpriteRenderer>()) renderer->sprite = flash;
        effect.SetActive(true);
    }
    After(kFlashSeconds, [this] { DisableEffects(); });
}

// Hides all children of the muzzle, not just the two that ShowShot lights.
void WeaponScr::DisableEffects() {
    for (Object* effect : Self().Child(kMuzzle).Children()) effect->SetActive(false);
}

void WeaponScr::FireBullets() {
    const Vec3 muzzle = Self().Child(kMuzzle).Position();
    const Vec3 aim_point = Self().Parent()->Require<HandsWeaponsScr>().AimPoint();
    ShotMessage shot{.weapon = Self().SiblingIndex(), .bullets = {}};
    for (int i = 0; i < BulletsNumber; ++i) {
        // The spread shifts the aim point, not the angle, so it opens wider up close: an offset of
        // 1 is about 6 degrees at 10 units but 1 degree at 50.
        const Vec3 direction = Normalized(aim_point + DrawSpread() - muzzle);
        FireOwnBullet(*hero_, *this, muzzle, direction);
        // Reports Dmg without the buffs that FireOwnBullet adds, because ReplayShot adds them on
        // the receiving side and they would otherwise count twice.
        shot.bullets.push_back({muzzle, direction, Dmg});
    }
    Get<Outbox>().Send(std::move(shot));
    ShakeCamera(*this, kShakeFrames, CameraShakePower);
}

Vec3 WeaponScr::DrawSpread() const {
    // A RangeFire of 0.1 becomes 1 under poor aim, while 0.5 would become 5 and is held to 2. The
    // eagle head's quarter comes after that limit, leaving at most 0.5.
    const float spread = RangeFire * (Get<GameData>().GameRoomSettings.IsPoorAim ? kPoorAimSpread : 1);
    const Vec3 offset = UniScrs::RandomVector3Full(Get<Random>(), std::min(spread, kWidestSpread));
    return hero_->Wears(Head::Eagle) ? offset * kEagleSpread : offset;
}

void WeaponScr::Describe(Description<WeaponScr>& d) {
    d.Field("Dmg", &WeaponScr::Dmg);
    d.Field("BulletsNumber", &WeaponScr::BulletsNumber);
    d.Field("RangeFire", &WeaponScr::RangeFire);
    d.Field("ShootTime", &WeaponScr::ShootTime);
    d.Field("ReloadTime", &WeaponScr::ReloadTime);
    d.Field("ClipMaxAmmo", &WeaponScr::ClipMaxAmmo);
    d.Field("MaxAmmo", &WeaponScr::MaxAmmo);
    d.Field("IsInfinitely", &WeaponScr::IsInfinitely);
    d.Field("Bullet", &WeaponScr::Bullet);
    d.Field("RecoilPower", &WeaponScr::RecoilPower);
    d.Field("CameraShakePower", &WeaponScr::CameraShakePower);
    d.Field("FireEffects", &WeaponScr::FireEffects);
    d.Field("SoundShoot", &WeaponScr::SoundShoot);
    d.Field("SoundReload", &WeaponScr::SoundReload);
    d.Field("SoundEmpty", &WeaponScr::SoundEmpty);
    d.Field("WeaponIcon", &WeaponScr::WeaponIcon);
    d.Field("TextValNumber", &WeaponScr::TextValNumber);
    d.Field("ShopSlotIndex", &WeaponScr::ShopSlotIndex);
    d.Field("AmmoCost", &WeaponScr::AmmoCost);
    d.Field("AmmoAdd", &WeaponScr::AmmoAdd);
    d.Field("AlmzCost", &WeaponScr::AlmzCost);
    d.Field("Upgr1AlmzCost", &WeaponScr::Upgr1AlmzCost);
    d.Field("Upgr2AlmzCost", &WeaponScr::Upgr2AlmzCost);
    d.Field("Upgr3AlmzCost", &WeaponScr::Upgr3AlmzCost);
    d.Field("IsBuyed", &WeaponScr::IsBuyed);
    d.Field("IsShooting", &WeaponScr::IsShooting);
    d.Field("IsReloaded", &WeaponScr::IsReloaded);
    d.Field("Ammo", &WeaponScr::Ammo);
    d.Field("ClipAmmo", &WeaponScr::ClipAmmo);
    d.Field("SavedAmmo", &WeaponScr::SavedAmmo);
    d.Field("SavedClipAmmo", &WeaponScr::SavedClipAmmo);
    // These two methods are described by name as well, so a rename has to cover the string too.
    d.Method("ReUpdateWeapon", &WeaponScr::ReUpdateWeapon);
    d.Method("Reload", &WeaponScr::Reload);
}

}  // namespace holdout
