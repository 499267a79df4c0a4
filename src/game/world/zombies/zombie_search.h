#pragma once

#include "game/world/area.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

/// The zombies that an area attack around `source` reaches, its edge included. Seekers are passed over.
Targets<ZombiesScr> HittableZombies(const Component& source, float radius_squared);

/// The nearest zombie that can be seen and hit, or null: what turrets, pets and the hero's auto-aim pick.
ZombiesScr* NearestZombieInSight(World& world, const Area& area);

/// An explosion: every zombie in the area takes a hit that weakens towards the edge. Gives those it reached.
Targets<ZombiesScr> BlastZombies(World& world, const Area& area, float damage);

}  // namespace holdout
