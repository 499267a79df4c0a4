/*
 * Creates objects in a world and finds, counts or destroys them by name or tag.
 */
#include "game/foundation/kit/objects.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/foundation/uni_scrs.h"

namespace holdout::UniScrs {

Object& CreateObject(World& world, Original original, Vec3 position, float angle, bool is_flip_x) {
    Object& created = world.Instantiate(original, position, Euler(0, 0, angle));
    // Multiplying keeps the size the instance came with and only turns its x around, so an
    // original that is already mirrored ends up unmirrored.
    if (is_flip_x) created.SetLocalScale(created.LocalScale() * Vec3(-1, 1, 1));
    return created;
}

Object& CreateUIObject(World& world, Original original, Vec3 position, float angle, Vec3 scale) {
    Object& created = CreateUIObject2(world, original, position, angle, scale);
    // Position and angle are set again after creation: the position relative to the parent, the
    // angle as a world rotation.
    created.SetLocalPosition(position);
    created.SetRotation(Euler(0, 0, angle));
    return created;
}

Object* FindObject(Object& parent, std::string_view name) {
    if (parent.Name() == name) return &parent;
    // Each child's whole subtree is searched before the next child, so a match nested under the
    // first child wins over a direct second child of that name.
    for (Object* child : parent.Children()) {
        if (Object* found = FindObject(*child, name)) return found;
    }
    return nullptr;
}

int CountObjects(World& world, std::string_view name) { return world.Named(name).Count(); }
int CountObjectsWithTag(World& world, std::string_view tag) { return world.WithTag(tag).Count(); }

void DestroyObjectsWithTag(World& world, std::string_view tag) {
    for (Object& object : world.WithTag(tag)) world.Destroy(object);
}

void DestroyObjectWithTag(World& world, std::string_view tag) {
    if (Object* object = world.WithTag(tag).First()) world.Destroy(*object);
}

void SetAnimOrder(Object& object, int order) { object.Require<MeshRenderer>().SortingOrder = order; }
int GetAnimOrder(const Object& object) { return object.Require<MeshRenderer>().SortingOrder; }

}  // namespace holdout::UniScrs
