#pragma once

#include <string_view>

#include "engine/core/world.h"

/// Creating, finding, counting and destroying objects.
namespace holdout::UniScrs {

/// An instance turned about z, and perhaps mirrored.
Object& CreateObject(World& world, Original original, Vec3 position, float angle, bool is_flip_x);
/// An instance under "Canvas" at a position of the canvas. A scale whose x is 0 stands for 1.
Object& CreateUIObject(World& world, Original original, Vec3 position, float angle, Vec3 scale);

/// The parent itself or its first descendant of that name, depth first, hidden or not; null when there is none.
Object* FindObject(Object& parent, std::string_view name);
int CountObjects(World& world, std::string_view name);
int CountObjectsWithTag(World& world, std::string_view tag);
void DestroyObjectsWithTag(World& world, std::string_view tag);
/// Only the oldest.
void DestroyObjectWithTag(World& world, std::string_view tag);

/// The drawing order of the object's mesh.
void SetAnimOrder(Object& object, int order);
int GetAnimOrder(const Object& object);

}  // namespace holdout::UniScrs
