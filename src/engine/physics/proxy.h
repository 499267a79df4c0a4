#pragma once

#include "engine/physics/collider.h"

struct btDbvtNode;

namespace holdout {

class Mover;

/// What the simulation keeps of a running collider.
struct Proxy {
    /// What decides where a collider belongs. When it changes, the collider is placed anew.
    struct Home {
        int layer = 0;
        const Object* parent = nullptr;
        size_t components = 0;

        static Home Of(const Object& object) { return {object.Layer(), object.Parent(), object.Components().size()}; }
        friend bool operator==(const Home&, const Home&) = default;
    };

    explicit Proxy(Collider& owner) : collider(owner) {}

    Collider& collider;
    bool placed = false;
    Home home;
    Mover* mover = nullptr;  ///< Of its body, if it has one.
    bool trigger = false;
    bool hears_triggers = false;
    bool hears_collisions = false;

    // Kept up to date by the index.
    Shape shape;
    Vec3 motion{0};  ///< How far the last step carried it.
    uint32_t pose_version = 0;
    btDbvtNode* leaf = nullptr;
};

}  // namespace holdout
