#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/world.h"

// The searches by distance that weapons, blasts, spells, pets and zombies share. They serve any component:
// heroes, zombies and items alike. Every distance is squared.
namespace holdout {

/// A ball in the world within which something acts.
class Area {
public:
    /// The edge itself is outside.
    static Area Below(Vec3 centre, float radius_squared) { return {centre, radius_squared, false}; }
    /// The edge itself is inside.
    static Area UpTo(Vec3 centre, float radius_squared) { return {centre, radius_squared, true}; }
    static Area Anywhere(Vec3 centre) { return UpTo(centre, std::numeric_limits<float>::max()); }

    Vec3 Centre() const { return centre_; }
    float DistanceTo(Vec3 point) const { return LengthSquared(point - centre_); }
    bool Holds(Vec3 point) const {
        const float distance = DistanceTo(point);
        return holds_edge_ ? distance <= radius_squared_ : distance < radius_squared_;
    }
    /// The share of a blast that arrives at a point: all of it at the centre, none at the edge.
    float FallOff(Vec3 point) const { return radius_squared_ > 0 ? 1 - DistanceTo(point) / radius_squared_ : 0; }

private:
    Area(Vec3 centre, float radius_squared, bool holds_edge)
        : centre_(centre), radius_squared_(radius_squared), holds_edge_(holds_edge) {}

    Vec3 centre_;
    float radius_squared_;
    bool holds_edge_;
};

/// What a search found, good until the end of the frame. Loop over it with `T&`.
template <class T>
using Targets = std::vector<std::reference_wrapper<T>>;

/// The filter that lets everything through. Any other is a function or a member that takes a `const T&`.
struct AnyTarget {
    template <class T>
    bool operator()(const T& /*target*/) const {
        return true;
    }
};

/// Every `T` in the area that passes the filter, oldest first.
template <class T, class Filter = AnyTarget>
Targets<T> Within(World& world, const Area& area, Filter passes = {}) {
    Targets<T> found;
    for (T& each : world.All<T>()) {
        if (area.Holds(each.Position()) && std::invoke(passes, each)) found.emplace_back(each);
    }
    return found;
}

/// The nearest candidate in the area that passes the filter, the first when several are as near; or null.
/// The candidates are any list of `T&`.
template <class T, class Candidates, class Filter = AnyTarget>
T* NearestAmong(const Candidates& candidates, const Area& area, Filter passes = {}) {
    T* nearest = nullptr;
    float nearest_distance = 0;
    for (T& each : candidates) {
        if (!std::invoke(passes, each)) continue;
        const Vec3 position = each.Position();
        if (!area.Holds(position)) continue;
        const float distance = area.DistanceTo(position);
        if (!nearest || distance < nearest_distance) {
            nearest = &each;
            nearest_distance = distance;
        }
    }
    return nearest;
}

/// The same among those of a search, the oldest when several are as near.
template <class T, class Filter = AnyTarget>
T* NearestOf(Found<T> candidates, const Area& area, Filter passes = {}) {
    return NearestAmong<T>(candidates, area, passes);
}

/// The same among all the `T` there are.
template <class T, class Filter = AnyTarget>
T* Nearest(World& world, const Area& area, Filter passes = {}) {
    return NearestOf(world.All<T>(), area, passes);
}

/// Which comes first of two targets that are equally far.
enum class Ties { OldestFirst, NewestFirst };

/// The `count` nearest `T` in the area that pass the filter, nearest first.
template <class T, class Filter = AnyTarget>
Targets<T> NearestFew(World& world, const Area& area, int count, Filter passes = {}, Ties ties = Ties::OldestFirst) {
    Targets<T> found = Within<T>(world, area, passes);
    if (ties == Ties::NewestFirst) std::ranges::reverse(found);
    std::ranges::stable_sort(found, {}, [&](const T& each) { return area.DistanceTo(each.Position()); });
    if (std::ssize(found) > count) found.erase(found.begin() + std::max(count, 0), found.end());
    return found;
}

}  // namespace holdout
