/*
 * Moves the level's camera once a frame, after choosing between following the local player and
 * watching another hero. Both ways move a steady position towards a target, and the shake is added
 * only to what is finally shown. Following also casts a ray to the player and fades the scenery it
 * meets. The watched hero is kept as a ClientID, so the choice is looked up afresh among the
 * heroes present on each use.
 */
#include "game/world/camera/camera_move.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/match.h"
#include "game/world/camera/obstacle_fadeout_script.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

constexpr float kFollowSpeed = 1000;
constexpr float kSpectatorSpeed = 100;
constexpr float kFadeRayLength = 70;

std::map<int, const HeroScr*> HeroesByPlayer(const Component& asker) {
    std::map<int, const HeroScr*> heroes;
    // The map sorts by ClientID, which gives the next and previous buttons a stable order. If two
    // heroes share an ID, emplace keeps the first.
    for (const HeroScr& hero : asker.All<HeroScr>()) heroes.emplace(hero.ClientID, &hero);
    return heroes;
}

}  // namespace

// The starting position itself becomes the offset, so a level's camera has to be placed as if its
// target stood at the origin.
void CameraMove::Start() { offset_ = steady_position_ = Position(); }

void CameraMove::LateUpdate() {
    const HeroScr* hero = LocalHero(*this);
    const bool watches_others = hero != nullptr && hero->IsDie && !Get<Match>().IsZombieTest;
    watches_others ? Spectate() : Follow();
    // The shake never enters steady_position_; otherwise the random offsets would add up and the
    // camera would drift.
    Self().SetPosition(steady_position_ + NextShakeOffset());
}

// While the horde's side is tried out, the hero is left to itself.
void CameraMove::Follow() {
    const Match& match = Get<Match>();
    // A zombie object wins whenever there is one. During a zombie test without one the handle is
    // empty, so the camera stays put instead of going to the hero.
    const Handle<Object>& player = match.HeroZombObj || match.IsZombieTest ? match.HeroZombObj : match.HeroObj;
    if (!player) return;
    MoveTo(player->Position(), kFollowSpeed);
    FadeObstacleBefore(player->Position());
}

void CameraMove::Spectate() {
    const auto heroes = HeroesByPlayer(*this);
    // Widened to 64 bits so that the difference of two far-apart IDs cannot overflow. On a tie the
    // lower ID wins: with heroes 2 and 4 and an index of 3, hero 2 is watched.
    const auto gap = [this](const auto& entry) { return std::abs(int64_t{entry.first} - HeroLookIndex); };
    const auto nearest = std::ranges::min_element(heroes, {}, gap);
    if (nearest == heroes.end()) return;
    HeroLookIndex = nearest->first;
    HeroLookName = nearest->second->NickName;
    MoveTo(nearest->second->Position(), kSpectatorSpeed);
}

void CameraMove::ChoosePlayer(int step) {
    const auto heroes = HeroesByPlayer(*this);
    const auto watched = heroes.find(HeroLookIndex);
    if (watched == heroes.end()) return;
    const auto count = std::ssize(heroes);
    // Adding count keeps the sum from going negative: with three heroes, stepping back from the
    // first gives (0 - 1 + 3) % 3 = 2, the last. The early return above also rules out a count of
    // zero.
    HeroLookIndex = std::next(heroes.begin(), (std::distance(heroes.begin(), watched) + step + count) % count)->first;
}

void CameraMove::MoveTo(Vec3 target, float speed) {
    steady_position_ = MoveTowards(steady_position_, target + offset_ + AddVector, speed * kFrameTime);
}

void CameraMove::Shake(int TimeFr, float Power) {
    shake_frames_ = TimeFr;
    shake_power_ = Power;
}

Vec3 CameraMove::NextShakeOffset() {
    if (shake_frames_ <= 0) return Vec3(0);
    --shake_frames_;
    return UniScrs::RandomVector3Full(Get<Random>(), shake_power_);
}

void CameraMove::FadeObstacleBefore(Vec3 target) {
    const Vec3 to_target = target - steady_position_;
    const auto hit = Get<Physics>().Raycast(steady_position_, to_target, kFadeRayLength, obstacleMask);
    auto* obstacle = hit ? hit->collider->GetComponent<ObstacleFadeoutScript>() : nullptr;
    // Something without the fading component was hit, so whatever is faded stays as it is. Only a
    // ray that hits nothing, or another fading obstacle, brings the old one back.
    if (hit && obstacle == nullptr) return;
    if (faded_ && faded_ != obstacle) faded_->StartFadeIn();
    // Runs every frame while the obstacle is in the way; StartFadeOut ignores the repeats.
    if (obstacle != nullptr) obstacle->StartFadeOut();
    faded_ = obstacle;
}

void CameraMove::Describe(Description<CameraMove>& d) {
    d.Field("AddVector", &CameraMove::AddVector);
    d.Field("obstacleMask", &CameraMove::obstacleMask);
    d.Field("HeroLookIndex", &CameraMove::HeroLookIndex);
    d.Field("HeroLookName", &CameraMove::HeroLookName);
    d.Method("ChoseNextPlayer", &CameraMove::ChoseNextPlayer);
    d.Method("ChosePrevPlayer", &CameraMove::ChosePrevPlayer);
}

void ShakeCamera(const Component& cause, int frames, float power) {
    if (auto* camera = cause.All<CameraMove>().First()) camera->Shake(frames, power);
}

}  // namespace holdout
