#include "game/world/farm/sheep_scr.h"

#include "engine/animation/animator.h"
#include "game/state/match.h"
#include "game/state/messages.h"
#include "game/state/sounds.h"
#include "game/world/farm/farm_scr.h"

namespace holdout {
namespace {

constexpr float kSlowestWalk = 5;
constexpr float kFastestWalk = 5.2F;
constexpr float kTurnDegreesPerSecond = 115;
constexpr float kArrivedSquared = 0.5F;
constexpr float kWorkReachSquared = 0.9F;
constexpr int kRestFrames = FramesIn(0.2F);
constexpr float kFadeShare = 0.25F;

}  // namespace

void SheepScr::Describe(Description<SheepScr>& d) {
    d.Field("_Animator", &SheepScr::_Animator);
    d.Field("IsWalking", &SheepScr::IsWalking);
}

void SheepScr::SendTo(FarmScr& plot) {
    plot_ = plot;
    destination_ = plot.Position();
}

// Only a ripe plot that is dry, while there is water. A plot keeps its water until its harvest, so a sheep mostly
// keeps its plot only until the next check, which sends it to the nearest plot that needs a sheep then.
const FarmScr* SheepScr::Target() const {
    const bool is_held = plot_ && plot_->IsReady && !plot_->IsHasWater && Get<Match>().Money[Resource::Water] >= 1;
    return is_held ? plot_.Get() : nullptr;
}

void SheepScr::Work() {
    if (!plot_ || rest_frames_ > 0 || LengthSquared(plot_->Position() - Position()) >= kWorkReachSquared) return;
    if (plot_->IsReady) {
        plot_->Grab();
        Get<Sounds>().PlaySound2(Sound::Harvest, Overlap::Allowed);
        rest_frames_ = kRestFrames;
    } else if (plot_->WantsWater()) {
        plot_->Water(kHostActed);
        rest_frames_ = kRestFrames;
    }
}

void SheepScr::Start() {
    destination_ = Position();
    walk_speed_ = Get<Random>().Range(kSlowestWalk, kFastestWalk);
}

void SheepScr::Update() {
    if (Get<Match>().HasAuthority()) {
        Walk();
    } else {
        Move(Self());
        Turn(Self());
        // Should this device become the host, the sheep stays where it is until it is sent somewhere.
        destination_ = Position();
    }
    Animate();
}

void SheepScr::Walk() {
    if (rest_frames_ > 0) --rest_frames_;
    const Vec3 way = destination_ - Position();
    if (const Vec3 heading = Normalized(Flat(way)); heading != Vec3(0)) {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(heading), kTurnDegreesPerSecond * kFrameTime));
    }
    IsWalking = LengthSquared(way) > kArrivedSquared;
    if (IsWalking) {
        Self().SetPosition(MoveTowards(Position(), Position() + Flat(way), walk_speed_ * kFrameTime));
    } else {
        plot_ = nullptr;
    }
}

void SheepScr::Animate() { _Animator->CrossFade(IsWalking ? "SheepWalkAnim" : "SheepIdleAnim", kFadeShare); }

}  // namespace holdout
