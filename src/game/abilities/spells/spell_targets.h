#pragma once

#include "game/state/index/effect.h"
#include "game/world/area.h"

// How spells and head spells pick their targets, and what they commonly do to them.
namespace holdout {

class SpellObjectScr;
class ZombiesScr;

/// The squared reach of the spells that help nearby heroes and items.
inline constexpr float kHelpReach = 800;

/// The `passes` nearest targets, each strictly farther than the one before: of two that are equally far, only the
/// older is picked.
template <class T, class Filter>
Targets<T> PickInPasses(World& world, const Area& area, int passes, Filter is_wanted) {
    Targets<T> picked;
    float bound = 0;
    auto is_next = [&](const T& each) { return area.DistanceTo(each.Position()) > bound && is_wanted(each); };
    while (std::ssize(picked) < passes) {
        T* next = Nearest<T>(world, area, is_next);
        if (next == nullptr) break;
        bound = area.DistanceTo(next->Position());
        picked.emplace_back(*next);
    }
    return picked;
}

void ShowOver(const Component& target, Effect effect);
/// The caster has the spell's own picture.
void ShowOverOtherHeroes(const SpellObjectScr& spell, Effect effect);

/// The same damage for every zombie in reach of `source`.
void HurtAround(const Component& source, float radius_squared, float damage);
/// Damage that weakens towards the edge, and a shake of the camera. Gives the zombies that it reached.
Targets<ZombiesScr> BlastAround(const Component& source, float radius_squared, float damage);

}  // namespace holdout
