/*
 * Drives a turret frame by frame: reload and recoil are counted first, then the tower either
 * tracks the nearest zombie in sight or sweeps. Sweeping refills the aiming delay, which tracking
 * must use up before it fires. A shot sets the reload and recoil counts that the following frames
 * work off.
 */
#include "game/world/items/turret_scr.h"

#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/items/item_traits.h"
#include "game/world/weapons/bullet_scr.h"
#include "game/world/zombies/zombie_search.h"

namespace holdout {
namespace {

constexpr float kLongestFirstSweep = 3;
constexpr float kSweepSeconds = 2;
constexpr float kTurnDegrees = 2;
constexpr int kAimingFrames = 60;
constexpr int kRecoilShareOfReload = 10;
constexpr float kRecoilStep = 0.1F;
constexpr float kReturnStep = 1;

}  // namespace

void TurretScr::Describe(Description<TurretScr>& d) {
    d.Field("TowerObj", &TurretScr::TowerObj);
    d.Field("ShootEffect", &TurretScr::ShootEffect);
    d.Field("Bullet", &TurretScr::Bullet);
    d.Field("ShootSound", &TurretScr::ShootSound);
    d.Field("Dmg", &TurretScr::Dmg);
    d.Field("DistanceToAttack", &TurretScr::DistanceToAttack);
    d.Field("ReloadTime", &TurretScr::ReloadTime);
    d.Field("RotateTower", &TurretScr::RotateTower);
    d.Method("Shoot", &TurretScr::Shoot);
}

void TurretScr::Start() {
    rest_position_ = TowerObj->LocalPosition();
    // The random first delay keeps turrets that were built together from sweeping in step.
    Every(Get<Random>().Range(0.0F, kLongestFirstSweep), kSweepSeconds, [this] { RotateTower = -RotateTower; });
    Dmg *= PartyFactor(Get<Match>().HeroesCount);
}

void TurretScr::Update() {
    if (reload_frames_ > 0) --reload_frames_;
    UpdateRecoil();
    if (const ZombiesScr* target = NearestZombieInSight(GetWorld(), Area::Below(Position(), DistanceToAttack))) {
        Track(target->Position());
    } else {
        Sweep();
    }
}

void TurretScr::UpdateRecoil() {
    Object& tower = *TowerObj;
    if (recoil_frames_ > 0) {
        --recoil_frames_;
        // Moves back against the shot by 0.1 a frame. With a `ReloadTime` of 60 that lasts 6
        // frames and comes to 0.6 units, after which the tower returns to its rest position.
        tower.SetPosition(tower.Position() - recoil_step_);
    } else {
        tower.SetLocalPosition(MoveTowards(tower.LocalPosition(), rest_position_, kReturnStep));
    }
    if (recoil_frames_ == 0) tower.Child(0).SetActive(false);
}

void TurretScr::Track(Vec3 target) {
    // The pitch of -90 lays the tower's down axis, its barrel, level. Only the yaw follows the
    // target, so height is ignored.
    const Quat aim = Euler(-90, YawOf(target - Position()), 0);
    TowerObj->SetRotation(RotateTowards(TowerObj->Rotation(), aim, kTurnDegrees));
    // The wait of 60 frames allows a turn of 120 degrees. It starts over only after a frame
    // without a target, not when the nearest zombie changes.
    if (aiming_frames_ > 0) {
        --aiming_frames_;
    } else {
        Shoot();
    }
}

void TurretScr::Sweep() {
    // Normalized because rounding errors would otherwise build up over endless multiplications.
    TowerObj->SetRotation(glm::normalize(Euler(RotateTower) * TowerObj->Rotation()));
    aiming_frames_ = kAimingFrames;
}

void TurretScr::Shoot() {
    // Tracking calls this every frame, so the reload count alone sets the pace: as `Update` lowers
    // it beforehand, shots come exactly `ReloadTime` frames apart.
    if (reload_frames_ > 0 || Get<Match>().HasEnded()) return;
    reload_frames_ = ReloadTime;

    auto& bullet = Instantiate(Bullet, ShootEffect->Position(), kNoRotation).Require<BulletScr>();
    bullet.MoveDir = -TowerObj->Up();
    bullet.Dmg = Dmg;

    recoil_step_ = bullet.MoveDir * kRecoilStep;
    recoil_frames_ = ReloadTime / kRecoilShareOfReload;
    TowerObj->Child(0).SetActive(true);
    Get<Sounds>().PlaySound2(ShootSound, Overlap::Allowed);
}

}  // namespace holdout
