/*
 * Answers two questions about the ground: how to walk to a goal, and where to put a building.
 * FindWalk searches a fine grid breadth first, testing each cell against the physics world.
 * ChooseSite goes through a coarser building grid from the best point outwards and takes the first
 * site with enough room. Neither keeps any state, so the results hold only for the colliders
 * present at the time of the call.
 */
#include "tools/playtest/camp.h"

#include <deque>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/state/index/layer.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/waves/zomb_respawn.h"

namespace holdout {
namespace {

constexpr LayerMask kScenery = LayerMask::Of({Layer::Obstacles, Layer::LowObstacles, Layer::Borders});
constexpr LayerMask kBuildings = LayerMask::Of({Layer::ItemsL});
constexpr float kGridCell = 5;

// The sphere is raised by its own radius, so it rests on the ground at the spot. Triggers do not
// block.
bool CanStand(const HeroScr& hero, Vec3 spot) {
    constexpr float kHalfWidth = 1.9F;
    const auto is_solid = [](const Collider* collider) { return !collider->IsTrigger; };
    const auto blocks = [&](LayerMask layers) {
        return std::ranges::any_of(hero.Get<Physics>().OverlapSphere(spot + kUp * kHalfWidth, kHalfWidth, layers),
                                   is_solid);
    };
    return !blocks(kBuildings) && !blocks(kScenery);
}

bool HasRoom(const GhostItemScr& ghost, Vec3 site) {
    constexpr float kLane = 4.9F;
    constexpr float kElbowRoom = 1.5F;
    const Vec3 size = ghost.Require<BoxCollider>().Size;
    const auto is_clear = [&](float margin, LayerMask layers) {
        // Uses the longer side for both axes, so the result does not depend on rotation by quarter
        // turns. A building of 5 by 4 needs 2.5 + 4.9 = 7.4 units to other buildings and 2.5 + 1.5
        // = 4 to scenery.
        const float reach = std::max(size.x, size.z) / 2 + margin;
        return ghost.Get<Physics>().OverlapBox(site + kUp, {reach, 1, reach}, kNoRotation, layers).empty();
    };
    // Plots are walked over, and need no lane.
    return is_clear(ghost.IsFarm ? 0 : kLane, kBuildings) && is_clear(ghost.IsFarm ? 0 : kElbowRoom, kScenery);
}

/// Ground behind a wall or across water may be out of reach.
bool IsInViewOfCamp(Physics& physics, Vec3 site) {
    return !physics.Raycast(kCamp + kUp, site - kCamp, glm::distance(site, kCamp), kScenery);
}

/// The spot near the camp that lies farthest from the bearings of all spawn points.
Vec3 BackYard(const World& world) {
    constexpr int kBearings = 24;
    constexpr float kDistance = 38;
    // The dot product is 1 for a bearing straight at a spawn point and -1 for one directly away.
    // The worst spawn point counts, and the bearing whose worst value is lowest wins.
    const auto exposure = [&](Vec3 bearing) {
        float most = -1;
        for (const Object* spawn : world.Find(kZombieRespawnSystem)->Children())
            most = std::max(most, glm::dot(bearing, Normalized(spawn->Position() - kCamp)));
        return most;
    };
    std::vector<Vec3> bearings;
    for (int step = 0; step < kBearings; ++step)
        bearings.push_back(AngleAxis(360.0F * static_cast<float>(step) / kBearings, kUp) * kForward);
    return kCamp + std::ranges::min(bearings, {}, exposure) * kDistance;
}

/// The points of the building grid around the camp, but for its middle, where the hero fights.
std::vector<Vec3> Sites() {
    constexpr int kCells = 14;
    constexpr float kMiddle = 9;
    // Snaps the camp to the grid: -4 and -16 become -5 and -15. The loops then reach 14 cells, or
    // 70 units, each way.
    const Vec3 origin = glm::round(kCamp / kGridCell) * kGridCell;
    std::vector<Vec3> sites;
    for (int x = -kCells; x <= kCells; ++x) {
        for (int z = -kCells; z <= kCells; ++z) sites.push_back(origin + Vec3(x, 0, z) * kGridCell);
    }
    std::erase_if(sites, [](Vec3 site) { return glm::distance(site, kCamp) < kMiddle; });
    return sites;
}

}  // namespace

std::vector<Vec3> FindWalk(const HeroScr& hero, const std::function<bool(Vec3)>& is_goal) {
    using Cell = std::pair<int, int>;
    constexpr float kStep = 1.25F;
    constexpr size_t kMostCells = 20000;
    constexpr Cell kMoves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const auto spot_of = [](Cell cell) { return Vec3(cell.first, 0, cell.second) * kStep; };
    // The nearest cell stands for the hero's place: x = -4 gives -3.2, so cell -3 at -3.75. It is
    // never tested with CanStand, so a hero pressed against a wall can still find a way out.
    const Cell start(std::lround(hero.Position().x / kStep), std::lround(hero.Position().z / kStep));

    std::map<Cell, Cell> came_from{{start, start}};
    // The limit counts blocked cells too, since they are also entered in came_from. It ends the
    // search when the goal cannot be reached on open ground.
    for (std::deque<Cell> open{start}; !open.empty() && came_from.size() < kMostCells; open.pop_front()) {
        Cell cell = open.front();
        // The start is not accepted as a goal, so a walk that is found has at least one step. A
        // diagonal counts as one step like any other, and the shortest walk is the one with the
        // fewest steps.
        if (cell != start && is_goal(spot_of(cell))) {
            std::vector<Vec3> walk;
            for (; cell != start; cell = came_from.at(cell)) walk.push_back(spot_of(cell));
            return walk;
        }
        for (const auto& [x, z] : kMoves) {
            const Cell next{cell.first + x, cell.second + z};
            // The cell is recorded before it is tested, so the costly physics check runs at most
            // once for each cell.
            if (came_from.emplace(next, cell).second && CanStand(hero, spot_of(next))) open.push_back(next);
        }
    }
    return {};
}

// Returns the point to hold the ghost over, which can differ from the site. For a factory at site
// (-5, 0, -15) that is (-7.5, 0, -17.5), which snaps towards zero back to the site.
std::optional<Vec3> ChooseSite(const GhostItemScr& ghost, std::span<const Vec3> given_up) {
    const Vec3 wanted = ghost.IsFactory ? BackYard(ghost.GetWorld()) : kCamp;
    std::vector<Vec3> sites = Sites();
    std::ranges::stable_sort(sites, {}, [&](Vec3 site) { return glm::distance(site, wanted); });
    for (const Vec3& site : sites) {
        // What snaps to the grid does so towards zero, so it is held over the middle of its cell.
        const Vec3 hold = ghost.IsFactory || ghost.IsFarm ? site + glm::sign(site) * (kGridCell / 2) : site;
        // The rejected places are compared with the held point, because that is the value this
        // function returns.
        const bool is_open = std::ranges::count(given_up, hold) == 0 && IsInViewOfCamp(ghost.Get<Physics>(), site);
        if (is_open && HasRoom(ghost, site)) return hold;
    }
    return std::nullopt;
}

}  // namespace holdout
