#pragma once

namespace holdout {

class HeroScr;

/// Starts what happens to a hero at intervals for as long as it exists: stations heal it and refill its weapon,
/// wounds and some heads drain it, others feed it.
void StartUpkeep(HeroScr& hero);

}  // namespace holdout
