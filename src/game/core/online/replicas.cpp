/*
 * Matches local copies to the entries of a snapshot, and turns poses into messages and back. A
 * RollCall serves one snapshot: it lists the tagged objects when built, then entries claim or
 * enrol copies, and Unclaimed must come last, since it returns whatever has not been claimed so
 * far.
 */
#include "game/core/online/replicas.h"

#include "engine/physics/rigidbody.h"
#include "game/core/online/snapshots.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/player_text.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

RollCall::RollCall(World& world, std::string_view tag) {
    for (Object& object : world.WithTag(tag)) {
        const auto* zombie = object.GetComponent<ZombiesScr>();
        if (zombie != nullptr && zombie->IsHero) continue;
        // The index is taken before the push, so with two copies held the third gets 2. If two
        // objects share an id, the first keeps the place and the second is never claimed, so it
        // ends up among the unclaimed.
        places_.emplace(ObjectIdOf(object), copies_.size());
        copies_.push_back({&object, false});
    }
}

Object* RollCall::Claim(int id) {
    const auto place = places_.find(id);
    if (place == places_.end()) return nullptr;
    copies_[place->second].is_claimed = true;
    return copies_[place->second].object;
}

Object& RollCall::Enrol(Object& copy, int id) {
    copy.Require<NetObjectID>().ObjectID = id;
    places_.emplace(id, copies_.size());
    // A new copy starts as claimed, or the same snapshot that created it would also remove it.
    copies_.push_back({&copy, true});
    return copy;
}

std::vector<Object*> RollCall::Unclaimed() const {
    std::vector<Object*> unclaimed;
    for (const Copy& copy : copies_) {
        if (!copy.is_claimed) unclaimed.push_back(copy.object);
    }
    return unclaimed;
}

// The cut comes first, so the length limit applies to the received text and not to what
// AsPlainText makes of it.
std::string ShownNickname(std::string_view received) { return AsPlainText(UniScrs::TruncateNickname(received)); }

ZombiesScr& CreateZombieCopy(World& world, const Object* original, Vec3 position) {
    Object& copy = world.Instantiate(original, position, kNoRotation);
    // Physics forces must not move the copy, as its place comes from snapshots.
    copy.Require<Rigidbody>().IsKinematic = true;
    return copy.Require<ZombiesScr>();
}

ZombiePose PoseOf(const ZombiesScr& zombie) {
    return {zombie.Position(), zombie.ZombieRoot->EulerAngles().y, zombie.Body().StateHash(), zombie.StatusByte};
}

void FollowPose(ZombiesScr& copy, const ZombiePose& pose) {
    copy.Accept(copy.Self(), pose.position);
    copy.TargetDir = pose.yaw;
    copy.AnimHash = pose.animation;
    copy.StatusByte = static_cast<uint8_t>(pose.status);
}

Quat ItemRotation(const Object& original, float yaw) {
    const Vec3 tilt = original.EulerAngles();
    // A template tilted by 10 and 5 with a received yaw of 90 gives Euler(10, 90, 5).
    return Euler(tilt.x, yaw, tilt.z);
}

}  // namespace holdout
