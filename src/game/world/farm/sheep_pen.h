#pragma once

namespace holdout {

class App;
class World;

/// Creates a sheep in the pen, where every sheep of the farm starts.
void ReleaseSheep(App& app);

/// Sends each sheep that has nowhere to go to the nearest plot that needs it and has no other sheep coming, and
/// sets to work those that have arrived.
void SheepsCheck(World& world);

}  // namespace holdout
