#pragma once

#include <span>
#include <string>

#include "engine/physics/picking_2d.h"

namespace holdout {

/// Marks the objects that picking treats as one.
class object_index_scr final : public Component {
public:
    int index = 0;

    static void Describe(Description<object_index_scr>& d) { d.Field("index", &object_index_scr::index); }
};

/// Picking in the XY plane. Where several rectangles qualify, the oldest wins; null means none.
namespace UniScrs {

using Names = std::span<const std::string>;

/// Where the main camera's ray through the pointer begins.
Vec2 MouseXY(World& world);
Vec2 ObjectMakeDeltaMouse(const Object& object);
/// Sets the object's velocity so that it closes `factor` times its distance from the pointer each second.
void ObjectMoveToMouse(Object& object, Vec2 delta_mouse, float factor);
Hit2D MouseRaycast2D(World& world);
BoxCollider2D* MouseCollider2D(World& world);

/// The nearest thing, other than `ignored`, that a box turned by `angle` meets on its way.
Hit2D BoxCastNotObject(const Object& ignored, Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance);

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
