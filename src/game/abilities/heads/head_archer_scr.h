#pragma once

#include "engine/core/component.h"

namespace holdout {

class HeroScr;
class SoundClip;

/// The archer head: shoots at the nearest zombie by itself while its wearer lives. Every device runs every archer;
/// the arrows decide where their damage counts.
class HeadArcherScr final : public Component {
public:
    const Object* Bullet = nullptr;
    Handle<Object> shootPoint;
    const SoundClip* ShootSound = nullptr;
    float Dmg = 2;
    float DistanceToAttack = 10000;  ///< Squared.
    int ReloadTime = 60;             ///< Frames.

    static void Describe(Description<HeadArcherScr>& d);

private:
    void Start() override;
    void Update() override;
    void Shoot(Vec3 target);

    Handle<HeroScr> wearer_;
    int reload_frames_ = 0;
    int aiming_frames_ = 0;
};

}  // namespace holdout
