/*
 * Finds what lies under the pointer, at a point or along a box's path. The point searches share
 * FirstAt and differ only in the test they hand it, and the mouse functions start from MouseXY,
 * which needs a main camera.
 */
#include "game/foundation/kit/picking.h"

#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "game/foundation/kit/plane.h"

namespace holdout {
namespace {

// Takes the first accepted collider in the order OverlapPoint2D lists them, so that order decides
// between overlapping objects.
Object* FirstAt(World& world, Vec2 point, auto accepts) {
    for (BoxCollider2D* collider : OverlapPoint2D(world, point)) {
        if (accepts(collider->Self())) return &collider->Self();
    }
    return nullptr;
}

bool HasAnyTag(const Object& object, UniScrs::Names tags) { return std::ranges::count(tags, object.Tag()) > 0; }

}  // namespace

namespace UniScrs {

Vec2 MouseXY(World& world) {
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) Fail("the scene has no camera");
    return V3ToV2(camera->ScreenRay(world.GetApp().Get<Input>().PointerPosition()).origin);
}

Vec2 ObjectMakeDeltaMouse(const Object& object) { return MouseXY(*object.GetWorld()) - PositionXY(object); }

void ObjectMoveToMouse(Object& object, Vec2 delta_mouse, float factor) {
    // `delta_mouse` is the offset from object to pointer that should remain. With the object at x
    // 2, the pointer at 5, an offset of 1 and a factor of 10, the x velocity is 20.
    object.Require<Rigidbody2D>().Velocity = (ObjectMakeDeltaMouse(object) - delta_mouse) * factor;
}

Hit2D MouseRaycast2D(World& world) { return {MouseCollider2D(world)}; }

BoxCollider2D* MouseCollider2D(World& world) {
    const std::vector<BoxCollider2D*> colliders = OverlapPoint2D(world, MouseXY(world));
    return colliders.empty() ? nullptr : colliders.front();
}

Hit2D BoxCastNotObject(const Object& ignored, Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance) {
    for (const Hit2D& hit : BoxCast2D(*ignored.GetWorld(), origin, size, angle, direction, distance)) {
        // Relies on the hits being sorted by distance; an empty hit is returned when only
        // `ignored` was met.
        if (&hit.collider->Self() != &ignored) return hit;
    }
    return {};
}

Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except) {
    return FirstAt(world, point, [&](const Object& object) { return !HasAnyTag(object, tags_except); });
}

Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except, const Object& indexed) {
    const int index = indexed.Require<object_index_scr>().index;
    return FirstAt(world, point, [&](const Object& object) {
        const auto* mark = object.GetComponent<object_index_scr>();
        // Objects without a mark still qualify. `indexed` itself is passed over, since it shares
        // its own index.
        return !HasAnyTag(object, tags_except) && (mark == nullptr || mark->index != index);
    });
}

Object* GetObjectByPointTag(World& world, Vec2 point, Names tags_need) {
    return FirstAt(world, point,
                   [&](const Object& object) { return tags_need.empty() || HasAnyTag(object, tags_need); });
}

Object* GetObjectByPoint(const Object& object, Vec2 gap, Names names_except) {
    const auto& box = object.Require<BoxCollider2D>();
    auto turned = [&](Vec2 vector) { return RotatePointAroundPivot(vector, Vec2(0), object.LocalRotation()); };
    // Half the extent of the upright rectangle around the turned box: a size of 4 by 2 turned by
    // 90 degrees gives (1, 2).
    const Vec2 half_size = (glm::abs(turned({box.Size.x, 0})) + glm::abs(turned({0, box.Size.y}))) / 2.0F;
    // The sign of the gap picks the side. With that half size and a gap of (0.5, 0), the probe
    // lies 1.5 to the right of the box's centre.
    const Vec2 probe = PositionXY(object) + turned(box.Offset) + glm::sign(gap) * half_size + gap;
    return FirstAt(*object.GetWorld(), probe, [&](const Object& other) {
        // Counts must match, so a list of two different names excepts nothing. Without the test
        // for an empty list, 0 would equal 0 and every object would be excepted.
        const bool is_excepted =
            !names_except.empty() && std::ranges::count(names_except, other.Name()) == std::ssize(names_except);
        return &other != &object && !is_excepted;
    });
}

}  // namespace UniScrs
}  // namespace holdout
