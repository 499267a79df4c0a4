/*
 * Looks each frame for the nearest zombie in sight and shoots an arrow at it once aiming and
 * reloading are both done. `Start` has to find the wearer first, because `Update` uses it
 * untested; with no wearer, or outside a level, the component removes itself.
 */
#include "game/abilities/heads/head_archer_scr.h"

#include "engine/audio/sound_clip.h"
#include "engine/data/description.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_traits.h"
#include "game/world/weapons/bullet_scr.h"
#include "game/world/zombies/zombie_search.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void HeadArcherScr::Describe(Description<HeadArcherScr>& d) {
    d.Field("Bullet", &HeadArcherScr::Bullet);
    d.Field("shootPoint", &HeadArcherScr::shootPoint);
    d.Field("ShootSound", &HeadArcherScr::ShootSound);
    d.Field("Dmg", &HeadArcherScr::Dmg);
    d.Field("DistanceToAttack", &HeadArcherScr::DistanceToAttack);
    d.Field("ReloadTime", &HeadArcherScr::ReloadTime);
}

void HeadArcherScr::Start() {
    wearer_ = Self().GetComponentInParent<HeroScr>();
    if (!wearer_ || !Get<Match>().InLevel()) return Destroy(*this);
    // Scaled once, and copied into each arrow later.
    Dmg *= PartyFactor(Get<Match>().HeroesCount);
}

void HeadArcherScr::Update() {
    constexpr int kAimingFrames = 60;
    constexpr Vec3 kChest{0, 3, 0};
    // Reloading goes on without a target and while aiming, so the two waits overlap.
    if (reload_frames_ > 0) --reload_frames_;
    const ZombiesScr* target = NearestZombieInSight(GetWorld(), Area::Below(Position(), DistanceToAttack));
    if (target == nullptr) {
        // One frame without a target brings back the full aiming time. Changing from one zombie
        // straight to another does not.
        aiming_frames_ = kAimingFrames;
    } else if (aiming_frames_ > 0) {
        --aiming_frames_;
    } else if (reload_frames_ == 0 && !wearer_->IsDie && !Get<Match>().HasEnded()) {
        Shoot(target->Position() + kChest);
    }
}

void HeadArcherScr::Shoot(Vec3 target) {
    // `Update` counts down before it tests, so the extra frame leaves `ReloadTime` whole frames
    // between shots: with 60, the next arrow can leave on the 61st frame.
    reload_frames_ = ReloadTime + 1;
    auto& arrow = Instantiate(Bullet, shootPoint->Position(), kNoRotation).Require<BulletScr>();
    arrow.MoveDir = Normalized(target - shootPoint->Position());
    arrow.Dmg = Dmg;
    arrow.wearerHS = wearer_;
    Get<Sounds>().PlaySound2(ShootSound, Overlap::Allowed);
}

}  // namespace holdout
