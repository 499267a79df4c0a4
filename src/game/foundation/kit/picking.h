#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/component.h"

namespace holdout {

/// A rectangle in the XY plane that can be picked. It takes no part in the physics of a match.
class BoxCollider2D final : public Component {
public:
    Vec2 Size{1};
    Vec2 Offset{0};

    static void Describe(Description<BoxCollider2D>& d);

    /// In the world, going round.
    std::array<Vec2, 4> Corners() const;
    bool Covers(Vec2 point) const;
};

/// Slides its object across the XY plane.
class Rigidbody2D final : public Component {
public:
    Vec2 Velocity{0};

    static void Describe(Description<Rigidbody2D>& d) { d.Field("Velocity", &Rigidbody2D::Velocity); }

private:
    void FixedUpdate() override;
};

/// Marks the objects that picking treats as one.
class object_index_scr final : public Component {
public:
    int index = 0;

    static void Describe(Description<object_index_scr>& d) { d.Field("index", &object_index_scr::index); }
};

/// Picking in the XY plane. Where several rectangles qualify, the oldest wins; null means none.
namespace UniScrs {

using Names = std::span<const std::string>;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    /// Where the ray's or the box's centre was when it met the collider, and how far it had come.
    Vec2 point{0};
    float distance = 0;
};

/// Where the main camera's ray through the pointer begins.
Vec2 MouseXY(World& world);
Vec2 ObjectMakeDeltaMouse(const Object& object);
/// Sets the object's velocity so that it closes `factor` times its distance from the pointer each second.
void ObjectMoveToMouse(Object& object, Vec2 delta_mouse, float factor);
RaycastHit2D MouseRaycast2D(World& world);
BoxCollider2D* MouseCollider2D(World& world);

/// The nearest thing, other than `ignored`, that a box turned by `angle` meets on its way.
RaycastHit2D BoxCastNotObject(const Object& ignored, Vec2 origin, Vec2 size, float angle, Vec2 direction,
                              float distance);

Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except = {});
/// Also passes over the objects that share their `object_index_scr` index with `indexed`.
Object* GetObjectByPointS(World& world, Vec2 point, Names tags_except, const Object& indexed);
/// An empty list of tags accepts any.
Object* GetObjectByPointTag(World& world, Vec2 point, Names tags_need);
/// Probes `gap` away from the object's own rectangle; on an axis where the gap is 0, level with its centre.
/// Another object there is taken unless `names_except` holds nothing but its name.
Object* GetObjectByPoint(const Object& object, Vec2 gap, Names names_except = {});

}  // namespace UniScrs
}  // namespace holdout
