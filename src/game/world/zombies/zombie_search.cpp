#include "game/world/zombies/zombie_search.h"

namespace holdout {

Targets<ZombiesScr> HittableZombies(const Component& source, float radius_squared) {
    const Reach reach = Reach::UpTo(source.Position(), radius_squared);
    return Within<ZombiesScr>(source.GetWorld(), reach, &ZombiesScr::IsHittable);
}

ZombiesScr* NearestZombieInSight(World& world, const Reach& reach) {
    return Nearest<ZombiesScr>(world, reach, &ZombiesScr::IsInSight);
}

Targets<ZombiesScr> BlastZombies(World& world, const Reach& reach, float damage) {
    Targets<ZombiesScr> reached = Within<ZombiesScr>(world, reach);
    for (ZombiesScr& zombie : reached) zombie.TakeHit(damage * reach.FallOff(zombie.Position()));
    return reached;
}

}  // namespace holdout
