#pragma once

#include "engine/core/component.h"

namespace holdout {

class SoundClip;

/// A tower that sweeps while idle, and turns to the nearest zombie in sight and fires at it. Every device runs
/// every turret; the bullets decide where their damage counts. The barrel is the tower's down axis.
class TurretScr final : public Component {
public:
    Handle<Object> TowerObj;     ///< Its child 0 is the muzzle flash.
    Handle<Object> ShootEffect;  ///< Where bullets appear.
    const Object* Bullet = nullptr;
    const SoundClip* ShootSound = nullptr;
    float Dmg = 2;
    float DistanceToAttack = 10000;  ///< Squared.
    int ReloadTime = 60;             ///< Frames between shots.
    Vec3 RotateTower{0, 0.5F, 0};    ///< The idle sweep, in degrees a frame.

    /// Fires along the barrel, if it is loaded and the match is still open.
    void Shoot();

    static void Describe(Description<TurretScr>& d);

private:
    void Start() override;
    void Update() override;

    void UpdateRecoil();
    void Track(Vec3 target);
    void Sweep();

    Vec3 rest_position_{0};
    Vec3 recoil_step_{0};
    int reload_frames_ = 0;
    int recoil_frames_ = 0;  ///< The flash lasts as long.
    int aiming_frames_ = 0;
};

}  // namespace holdout
