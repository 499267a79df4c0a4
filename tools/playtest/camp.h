#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

// What the scripted player knows of the ground it holds: how to get about, and where to build.
namespace holdout {

class GhostItemScr;
class HeroScr;

/// The middle of that ground: where heroes start.
inline constexpr Vec3 kCamp{-4, 0, -16};

/// The shortest walk around scenery and buildings to any spot that `is_goal`, last step first.
/// Empty when there is none.
std::vector<Vec3> FindWalk(const HeroScr& hero, const std::function<bool(Vec3)>& is_goal);

/// Where to hold a ghost so that its building has a lane all round, and so never shuts anybody in.
/// Factories go to the side from which no zombies come, the rest close to the middle.
std::optional<Vec3> ChooseSite(const GhostItemScr& ghost, std::span<const Vec3> given_up);

}  // namespace holdout
