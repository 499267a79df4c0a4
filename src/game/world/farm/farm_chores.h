#pragma once

#include <optional>

// What the farm's take button does for the local hero.

namespace holdout {

class App;

/// In the order of the button's icons.
enum class Chore { Harvest, DrawWater, Water };

/// What the oldest plot or well within reach has to offer, if any does.
std::optional<Chore> ChoreAtHand(App& app);

/// Does it, passing over plots that wait for the host's word.
void DoChoreAtHand(App& app);

}  // namespace holdout
