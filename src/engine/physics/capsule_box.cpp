#include "engine/physics/capsule_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <array>
#include <utility>

namespace holdout {
namespace {

/// Below this, the line inside the capsule counts as touching the box's core.
constexpr btScalar kTouching = 1e-5F;
/// Directions shorter than this, from crossing nearly parallel edges, tell nothing.
constexpr btScalar kLeastCross = 1e-3F;

struct Segment {
    btVector3 start;
    btVector3 way;  ///< From start to end.
    btVector3 At(btScalar t) const { return start + way * t; }
};

btVector3 Clamp(const btVector3& point, const btVector3& half) {
    return {std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
            std::clamp(point.z(), -half.z(), half.z())};
}

/// Half the slope of the squared distance from the box, which only grows along the segment.
btScalar Slope(const Segment& line, const btVector3& half, btScalar t) {
    const btVector3 point = line.At(t);
    return (point - Clamp(point, half)).dot(line.way);
}

/// Where along the segment it comes nearest to the box; the first such place where a stretch of it does.
btScalar NearestAlong(const Segment& line, const btVector3& half) {
    std::array<btScalar, 8> cuts{};
    int count = 0;
    cuts[count++] = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (line.way[axis] == 0) continue;
        for (const btScalar side : {-half[axis], half[axis]}) {
            const btScalar t = (side - line.start[axis]) / line.way[axis];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    cuts[count++] = 1;
    std::sort(cuts.begin(), cuts.begin() + count);
    if (Slope(line, half, 0) >= 0) return 0;
    for (int k = 1; k < count; ++k) {
        if (Slope(line, half, cuts[k]) < 0) continue;
        // Between two cuts the same sides bind, and the slope is a straight line.
        const btScalar from = cuts[k - 1];
        const btVector3 middle = line.At((from + cuts[k]) / 2);
        const btVector3 bound = Clamp(middle, half);
        btScalar rise = 0;
        btScalar offset = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (middle[axis] == bound[axis]) continue;
            rise += line.way[axis] * line.way[axis];
            offset += line.way[axis] * (line.start[axis] - bound[axis]);
        }
        return rise > 0 ? std::clamp(-offset / rise, from, cuts[k]) : cuts[k];
    }
    return 1;
}

/// Where along the segment it comes nearest to the line through an edge of the box.
btScalar NearestToEdge(const Segment& line, const btVector3& half, const btVector3& normal, int along) {
    btVector3 middle(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != along) middle[axis] = normal[axis] < 0 ? -half[axis] : half[axis];
    }
    const btVector3 from = line.start - middle;
    const btScalar lean = line.way[along];
    const btScalar spread = line.way.length2() - lean * lean;
    return spread > 0 ? std::clamp((lean * from[along] - line.way.dot(from)) / spread, 0.0F, 1.0F) : 0;
}

/// Where the segment enters the box and where it leaves it again, for a segment that reaches it.
std::pair<btScalar, btScalar> StretchInside(const Segment& line, const btVector3& half) {
    btScalar enter = 0;
    btScalar leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (line.way[axis] == 0) continue;
        const btScalar one = (-half[axis] - line.start[axis]) / line.way[axis];
        const btScalar other = (half[axis] - line.start[axis]) / line.way[axis];
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
    }
    // A segment that only grazes the box, within rounding, has no stretch inside: where it comes in will do.
    enter = std::min(enter, 1.0F);
    return {enter, std::max(enter, leave)};
}

/// The least the segment must move, and along which direction, to leave the box that it passes through: the
/// sides of the box and the directions across both the segment and an edge of the box are all that can give it.
CapsuleBoxContact LeastWayOut(const Segment& line, const btVector3& half) {
    struct Way {
        btVector3 normal;
        int edge;  ///< The edge of the box that it crosses, if any.
    };
    std::array<Way, 6> ways;
    int count = 0;
    // The sides first, so that they win a tie with a direction across that is theirs too.
    for (int axis = 0; axis < 3; ++axis) {
        ways[count] = {btVector3(0, 0, 0), -1};
        ways[count++].normal[axis] = 1;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 across = line.way.cross(ways[axis].normal);
        if (across.length() > kLeastCross * line.way.length()) ways[count++] = {across.normalized(), axis};
    }
    const btVector3 end = line.At(1);
    btVector3 best_normal(0, 1, 0);
    btScalar least = BT_LARGE_FLOAT;
    int best_edge = -1;
    for (int k = 0; k < count; ++k) {
        for (const btScalar sign : {1.0F, -1.0F}) {
            const btVector3 normal = ways[k].normal * sign;
            const btScalar reach =
                btFabs(normal.x()) * half.x() + btFabs(normal.y()) * half.y() + btFabs(normal.z()) * half.z();
            const btScalar depth = reach - std::min(normal.dot(line.start), normal.dot(end));
            if (depth < least) {
                least = depth;
                best_normal = normal;
                best_edge = ways[k].edge;
            }
        }
    }
    // The deepest point of the segment: its end, the point that passes the edge, or, where a stretch of it lies
    // flat on the side, the point of the stretch inside the box that is nearest the box's middle.
    btScalar deepest = best_normal.dot(line.start) < best_normal.dot(end) ? 0 : 1;
    if (best_edge >= 0) {
        deepest = NearestToEdge(line, half, best_normal, best_edge);
    } else if (btFabs(best_normal.dot(line.way)) < kLeastCross * line.way.length()) {
        const btScalar length2 = line.way.length2();
        const auto [enter, leave] = StretchInside(line, half);
        deepest = length2 > 0 ? std::clamp(-line.start.dot(line.way) / length2, enter, leave) : 0;
    }
    return {best_normal, line.At(deepest) + best_normal * least, -least};
}

}  // namespace

CapsuleBoxContact Nearest(const btCapsuleShape& capsule, const btTransform& capsule_pose, const btBoxShape& box,
                          const btTransform& box_pose) {
    const btTransform relative = box_pose.inverseTimes(capsule_pose);
    btVector3 tip(0, 0, 0);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btVector3 start = relative(-tip);
    const Segment line{start, relative(tip) - start};
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    const btScalar box_margin = box.getMargin();
    const btScalar rounding = capsule.getRadius() + box_margin;

    CapsuleBoxContact local;
    const btVector3 point = line.At(NearestAlong(line, half));
    const btVector3 on_core = Clamp(point, half);
    const btVector3 between = point - on_core;
    const btScalar gap = between.length();
    if (gap > kTouching) {
        local.normal = between / gap;
        local.point_on_box = on_core + local.normal * box_margin;
        local.distance = gap - rounding;
    } else {
        local = LeastWayOut(line, half);
        local.point_on_box += local.normal * box_margin;
        local.distance -= rounding;
    }
    return {box_pose.getBasis() * local.normal, box_pose(local.point_on_box), local.distance};
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                         bool capsule_second)
    : btActivatingCollisionAlgorithm(info, first, second),
      manifold_(info.m_manifold),
      capsule_second_(capsule_second) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    if (owns_manifold_ && manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                           const btCollisionObjectWrapper* second, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (manifold_ == nullptr) {
        manifold_ = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
        owns_manifold_ = true;
    }
    result->setPersistentManifold(manifold_);

    const btCollisionObjectWrapper* capsule = capsule_second_ ? second : first;
    const btCollisionObjectWrapper* box = capsule_second_ ? first : second;
    const CapsuleBoxContact contact =
        Nearest(*static_cast<const btCapsuleShape*>(capsule->getCollisionShape()), capsule->getWorldTransform(),
                *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform());
    // The solver wants the normal on the second shape, pointing to the first, and the point on the second.
    if (capsule_second_) {
        result->addContactPoint(-contact.normal, contact.point_on_box + contact.normal * contact.distance,
                                contact.distance);
    } else {
        result->addContactPoint(contact.normal, contact.point_on_box, contact.distance);
    }
    if (owns_manifold_) result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ != nullptr && owns_manifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, first, second, m_swapped);
}

void CapsuleBoxAlgorithm::Register(btCollisionDispatcher& dispatcher, CreateFunc& capsule_first,
                                   CreateFunc& box_first) {
    capsule_first.m_swapped = false;
    box_first.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsule_first);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &box_first);
}

}  // namespace holdout
