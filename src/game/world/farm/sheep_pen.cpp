/*
 * Creates sheep and shares the plots out among them in two passes: sheep without a target are sent
 * off first, then every sheep tries to work.
 */
#include "game/world/farm/sheep_pen.h"

#include "game/state/catalogue.h"
#include "game/world/area.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_scr.h"

namespace holdout {

void ReleaseSheep(App& app) {
    constexpr Vec3 kPen{-5, -0.18F, -5};
    app.GetWorld().Instantiate(app.Get<Catalogue>().ItemsToPlace[Item::Sheep], kPen, kNoRotation);
}

void SheepsCheck(World& world) {
    std::vector<const FarmScr*> taken;
    for (const SheepScr& sheep : world.All<SheepScr>()) {
        if (const FarmScr* plot = sheep.Target()) taken.push_back(plot);
    }
    // It sees `taken` by reference, so a plot given out in the loop below is refused to the next
    // sheep.
    auto is_free = [&](const FarmScr& plot) { return plot.NeedsSheep() && std::ranges::count(taken, &plot) == 0; };
    for (SheepScr& sheep : world.All<SheepScr>()) {
        if (sheep.Target() != nullptr) continue;
        if (auto* plot = Nearest<FarmScr>(world, Area::Anywhere(sheep.Position()), is_free)) {
            taken.push_back(plot);
            sheep.SendTo(*plot);
        }
    }
    // A sheep sent just now works at once if it already stands by its plot.
    for (SheepScr& sheep : world.All<SheepScr>()) sheep.Work();
}

}  // namespace holdout
