#include "game/foundation/kit/picking.h"

#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "game/foundation/kit/plane.h"

namespace holdout {
namespace {

using Quad = std::array<Vec2, 4>;

/// The corners of a rectangle, each carried to its place by `place`.
Quad CornersOf(Vec2 centre, Vec2 size, auto place) {
    Quad corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (Vec2& corner : corners) corner = UniScrs::V3ToV2(place(UniScrs::V2ToV3(centre + corner * size / 2.0F)));
    return corners;
}

std::ranges::minmax_result<float> ShadowOn(Vec2 axis, const Quad& quad) {
    return std::ranges::minmax(
        {glm::dot(axis, quad[0]), glm::dot(axis, quad[1]), glm::dot(axis, quad[2]), glm::dot(axis, quad[3])});
}

/// How far one rectangle travels before it meets another: they meet once their shadows overlap along every edge.
std::optional<float> Sweep(const Quad& moving, Vec2 direction, float distance, const Quad& fixed) {
    float enter = 0;
    float leave = distance;
    for (Vec2 axis : {moving[1] - moving[0], moving[2] - moving[1], fixed[1] - fixed[0], fixed[2] - fixed[1]}) {
        const auto ours = ShadowOn(axis, moving);
        const auto theirs = ShadowOn(axis, fixed);
        const float speed = glm::dot(axis, direction);
        if (speed == 0) {
            if (ours.max < theirs.min || theirs.max < ours.min) return std::nullopt;
            continue;
        }
        const auto times = std::ranges::minmax({(theirs.min - ours.max) / speed, (theirs.max - ours.min) / speed});
        enter = std::max(enter, times.min);
        leave = std::min(leave, times.max);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Object* FirstAt(World& world, Vec2 point, auto accepts) {
    for (BoxCollider2D& collider : world.All<BoxCollider2D>()) {
        if (collider.IsEnabled() && collider.Covers(point) && accepts(collider.Self())) return &collider.Self();
    }
    return nullptr;
}

bool HasAnyTag(const Object& object, UniScrs::Names tags) { return std::ranges::count(tags, object.Tag()) > 0; }

}  // namespace

void BoxCollider2D::Describe(Description<BoxCollider2D>& d) {
    d.Field("Size", &BoxCollider2D::Size);
    d.Field("Offset", &BoxCollider2D::Offset);
}

std::array<Vec2, 4> BoxCollider2D::Corners() const {
    return CornersOf(Offset, Size, [this](Vec3 corner) { return Self().TransformPoint(corner); });
}

bool BoxCollider2D::Covers(Vec2 point) const {
    return Sweep({point, point, point, point}, Vec2(0), 0, Corners()).has_value();
}

void Rigidbody2D::FixedUpdate() { Self().SetPosition(Position() + UniScrs::V2ToV3(Velocity) * kFrameTime); }

namespace UniScrs {

Vec2 MouseXY(World& world) {
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) Fail("the scene has no camera");
    return V3ToV2(camera->ScreenRay(world.GetApp().Get<Input>().PointerPosition()).origin);
}

Vec2 ObjectMakeDeltaMouse(const Object& object) { return MouseXY(*object.GetWorld()) - PositionXY(object); }

void ObjectMoveToMouse(Object& object, Vec2 delta_mouse, float factor) {
    object.Require<Rigidbody2D>().Velocity = (ObjectMakeDeltaMouse(object) - delta_mouse) * factor;
}

RaycastHit2D MouseRaycast2D(World& world) {
    const Vec2 point = MouseXY(world);
    Object* object = GetObjectByPointS(world, point);
    return object != nullptr ? RaycastHit2D{object->GetComponent<BoxCollider2D>(), point} : RaycastHit2D{};
}

BoxCollider2D* MouseCollider2D(World& world) { return MouseRaycast2D(world).collider; }

RaycastHit2D BoxCastNotObject(const Object& ignored, Vec2 origin, Vec2 size, float angle, Vec2 direction,
                              float distance) {
    const Quad box =
        CornersOf(Vec2(0), size, [&](Vec3 corner) { return V2ToV3(origin) + Euler(0, 0, angle) * corner; });
    direction = V3ToV2(Normalized(V2ToV3(direction)));
    RaycastHit2D nearest;
    for (BoxCollider2D& collider : ignored.GetWorld()->All<BoxCollider2D>()) {
        if (!collider.IsEnabled() || &collider.Self() == &ignored) continue;
        const std::optional<float> way = Sweep(box, direction, distance, collider.Corners());
        if (way && (nearest.collider == nullptr || *way < nearest.distance)) {
            nearest = {&collider, origin + direction * *way, *way};
        }
    }
    return nearest;
}

Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except) {
    return FirstAt(world, point, [&](const Object& object) { return !HasAnyTag(object, tags_except); });
}

Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except, const Object& indexed) {
    const int index = indexed.Require<object_index_scr>().index;
    return FirstAt(world, point, [&](const Object& object) {
        const auto* mark = object.GetComponent<object_index_scr>();
        return !HasAnyTag(object, tags_except) && (mark == nullptr || mark->index != index);
    });
}

Object* GetObjectByPointTag(World& world, Vec2 point, Names tags_need) {
    return FirstAt(world, point,
                   [&](const Object& object) { return tags_need.empty() || HasAnyTag(object, tags_need); });
}

Object* GetObjectByPoint(const Object& object, Vec2 gap, Names names_except) {
    const auto& box = object.Require<BoxCollider2D>();
    const Quad turned = CornersOf(box.Offset, box.Size, [&](Vec3 corner) { return object.LocalRotation() * corner; });
    auto reach = [&](Vec2 axis) {
        const auto shadow = ShadowOn(axis, turned);
        const float side = glm::dot(axis, gap);
        return side == 0 ? (shadow.min + shadow.max) / 2 : (side > 0 ? shadow.max : shadow.min) + side;
    };
    return FirstAt(
        *object.GetWorld(), PositionXY(object) + Vec2(reach({1, 0}), reach({0, 1})), [&](const Object& other) {
            const bool is_excepted =
                !names_except.empty() && std::ranges::count(names_except, other.Name()) == std::ssize(names_except);
            return &other != &object && !is_excepted;
        });
}

}  // namespace UniScrs
}  // namespace holdout
