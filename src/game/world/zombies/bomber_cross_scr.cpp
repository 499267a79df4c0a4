/*
 * Spawns the target marker just above the ground below a place, and hands it the falling object
 * whose end will remove it.
 */
#include "game/world/zombies/bomber_cross_scr.h"

#include "game/state/catalogue.h"

namespace holdout {

void MarkImpact(Object& falling, Vec3 place) {
    constexpr Vec3 kJustAboveGround{0, 0.1F, 0};
    World& world = *falling.GetWorld();
    const Object* marker = world.GetApp().Get<Catalogue>().OtherObjects[Other::TargetMarker];
    world.Instantiate(marker, Flat(place) + kJustAboveGround).Require<BomberCrossScr>().BomberBul = falling;
}

}  // namespace holdout
