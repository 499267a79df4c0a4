#pragma once

// What the senders and receivers of snapshots share.

#include <string>
#include <unordered_map>

#include "engine/core/world.h"
#include "game/world/items/net_object_id.h"

namespace holdout {

class ZombiesScr;
struct ZombiePose;

inline int ObjectIdOf(const Object& object) { return object.Require<NetObjectID>().ObjectID; }

/// Sets the copies that are here against the host's list: each entry claims its copy, and those
/// that nobody has claimed by the end are gone on the host.
class RollCall {
public:
    /// Of the objects with this tag, but for players' zombies, which their owners answer for.
    RollCall(World& world, std::string_view tag);

    /// The copy with this id, or null when there is none yet.
    Object* Claim(int id);
    /// Gives a new copy its id. An entry that repeats the id then finds it.
    Object& Enrol(Object& copy, int id);
    std::vector<Object*> Unclaimed() const;

private:
    struct Copy {
        Object* object;
        bool is_claimed;
    };

    std::vector<Copy> copies_;
    std::unordered_map<int, size_t> places_;
};

/// A nickname from another device, fit to be shown among the game's own markup.
std::string ShownNickname(std::string_view received);

/// A zombie that only follows snapshots.
ZombiesScr& CreateZombieCopy(World& world, const Object* original, Vec3 position);
ZombiePose PoseOf(const ZombiesScr& zombie);
void FollowPose(ZombiesScr& copy, const ZombiePose& pose);

/// Only an item's yaw travels; its tilt is its template's.
Quat ItemRotation(const Object& original, float yaw);

}  // namespace holdout
