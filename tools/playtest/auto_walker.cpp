/*
 * Turns a goal into stick positions, one frame at a time. WalkUntil keeps a path from FindWalk
 * between calls and steers at its next point; Steer and Aim set the left and right stick directly.
 */
#include "tools/playtest/auto_walker.h"

#include "game/world/heroes/hero_scr.h"
#include "tools/playtest/camp.h"
#include "tools/playtest/driver.h"

namespace holdout {

bool AutoWalker::WalkUntil(const HeroScr& hero, const std::function<bool(Vec3)>& is_goal) {
    constexpr int kFramesOfOnePlan = 90;
    constexpr float kReached = 0.4F;
    const Vec3 here = Flat(hero.Position());
    // Both sticks go to zero first, so a return without a path leaves the hero standing.
    LetGo();
    if (is_goal(here)) {
        // Makes the next walk start with a fresh plan.
        frame_to_think_ = 0;
        return true;
    }
    // The front of the path is its far end, so a goal that has moved away from it forces a new
    // plan before the 90 frames are over.
    if (driver_.GetApp().Frame() >= frame_to_think_ || (!walk_.empty() && !is_goal(walk_.front()))) {
        walk_ = FindWalk(hero, is_goal);
        frame_to_think_ = driver_.GetApp().Frame() + kFramesOfOnePlan;
    }
    if (walk_.size() > 1 && glm::distance(here, walk_.back()) < kReached) walk_.pop_back();
    if (!walk_.empty()) Steer(Normalized(walk_.back() - here));
    return false;
}

bool AutoWalker::WalkTo(const HeroScr& hero, Vec3 place, float near_enough) {
    return WalkUntil(hero, [&](Vec3 spot) { return glm::distance(spot, Flat(place)) < near_enough; });
}

void AutoWalker::Steer(Vec3 direction) {
    driver_.Axis("Horizontal1", direction.x);
    driver_.Axis("Vertical1", direction.z);
}

void AutoWalker::Aim(Vec3 direction) {
    driver_.Axis("Horizontal2", direction.x);
    driver_.Axis("Vertical2", direction.z);
}

void AutoWalker::LetGo() {
    Steer(Vec3(0));
    Aim(Vec3(0));
}

}  // namespace holdout
