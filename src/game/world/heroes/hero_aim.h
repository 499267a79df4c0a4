#pragma once

namespace holdout {

class App;
class HeroScr;
struct Sticks;

/// Whether the local hero finds its own targets: the player wants that, and the level allows it.
bool AimsAutomatically(App& app);

/// Turns the local hero to its target, and holds or releases the trigger, for one frame.
void Aim(HeroScr& hero, const Sticks& sticks);

}  // namespace holdout
