/*
 * Numbers objects on the server and finds them again by tag and number.
 */
#include "game/world/items/net_object_id.h"

#include "game/state/match.h"

namespace holdout {

void NetObjectID::Start() {
    auto& match = Get<Match>();
    // An id that is already set is kept and uses up no number; 0 stands for none.
    if (match.IsServer && ObjectID == 0) ObjectID = match.ObjectsID++;
}

Object* FindByObjectId(World& world, std::string_view tag, int id) {
    for (Object& object : world.WithTag(tag)) {
        const auto* identity = object.GetComponent<NetObjectID>();
        if (identity != nullptr && identity->ObjectID == id) return &object;
    }
    return nullptr;
}

}  // namespace holdout
