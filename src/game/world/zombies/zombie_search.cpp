/*
 * Finds zombies by area for other code, and for explosions also deals the damage.
 */
#include "game/world/zombies/zombie_search.h"

namespace holdout {

Targets<ZombiesScr> HittableZombies(const Component& source, float radius_squared) {
    // The radius comes in squared, so 100 reaches 10 units.
    const Area area = Area::UpTo(source.Position(), radius_squared);
    return Within<ZombiesScr>(source.GetWorld(), area, &ZombiesScr::IsHittable);
}

ZombiesScr* NearestZombieInSight(World& world, const Area& area) {
    return Nearest<ZombiesScr>(world, area, [](const ZombiesScr& zombie) { return zombie.IsInSight(); });
}

Targets<ZombiesScr> BlastZombies(World& world, const Area& area, float damage) {
    Targets<ZombiesScr> reached = Within<ZombiesScr>(world, area);
    // Damage 40 at a fall-off of 0.5 lands as a hit of 20.
    for (ZombiesScr& zombie : reached) zombie.TakeHit(damage * area.FallOff(zombie.Position()));
    return reached;
}

}  // namespace holdout
