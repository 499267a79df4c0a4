#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The number by which all the players of a room know an AI zombie, an item, a sheep or a cocoon.
class NetObjectID final : public Component {
public:
    /// Ids from here on are decoys', which are drawn at random and not counted out.
    static constexpr int kFirstDecoyId = 1000000;

    /// The host counts it out at the start unless it is set. A copy gets it from the snapshot; alone it stays 0.
    int ObjectID = 0;

    static void Describe(Description<NetObjectID>& d) { d.Field("ObjectID", &NetObjectID::ObjectID); }

private:
    void Start() override;
};

/// The oldest active object with that tag and id, or null.
Object* FindByObjectId(World& world, std::string_view tag, int id);

}  // namespace holdout
