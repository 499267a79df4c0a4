/*
 * Turns the host's zombies, items and cocoons into complete lists, and brings a client's world
 * into line with them. Each Get method calls a roll over one tag: it claims the copy that bears an
 * entry's id, creates and enrols one where none answers, and at the end retires what nobody
 * claimed. The Unclaimed step must therefore come after the whole list has been read. TakeOver is
 * for the moment when a client has to carry on as host with its copies.
 */
#include "game/core/online/world_replication.h"

#include "engine/physics/rigidbody.h"
#include "game/core/online/replicas.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/sounds.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/construction.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

void FollowZombie(ZombiesScr& copy, const ZombiesSnapshot::Entry& entry) {
    FollowPose(copy, entry.pose);
    // The host's health goes into the Fake fields. Hp itself is written only to retire the copy,
    // in GetZombies.
    copy.MaxHpFake = entry.max_hp;
    copy.HpFake = entry.hp;
    copy.Dmg = entry.damage;
}

void FollowPlot(Object& item, const std::optional<ItemsSnapshot::Plot>& state) {
    auto* plot = item.GetComponent<FarmScr>();
    // Does nothing unless the item has a FarmScr and the entry brings a plot.
    if (plot != nullptr && state) plot->FollowHost(state->is_ready, state->has_water, state->grown_seconds);
}

}  // namespace

void WorldReplication::SendZombies() const {
    ZombiesSnapshot snapshot;
    for (const ZombiesScr& zombie : All<ZombiesScr>()) {
        const std::optional<Dop> kind = Get<Catalogue>().ZombieKindOf(zombie.Self());
        // A zombie with IsHero set belongs to a player and travels in a PlayerSnapshot instead.
        // One that the catalogue cannot name has no kind to send.
        if (zombie.IsHero || !kind) continue;
        snapshot.entries.push_back(
            {ObjectIdOf(zombie.Self()), *kind, PoseOf(zombie), zombie.MaxHp, zombie.Hp, zombie.Dmg});
    }
    // Sent even when it is empty, or clients would keep the last zombies for good.
    Get<Outbox>().Send(std::move(snapshot));
}

void WorldReplication::SendItems() const {
    ItemsSnapshot snapshot;
    for (const ItemScr& item : All<ItemScr>()) {
        const Object& object = item.Self();
        const std::optional<Item> kind = Get<Catalogue>().ItemKindOf(object);
        if (!kind) continue;
        // Where it comes to rest: a copy made in mid-drop would hang in the air.
        snapshot.entries.push_back({ObjectIdOf(object), *kind, item.StartPosition, object.EulerAngles().y, item.Hp});
        if (const auto* plot = object.GetComponent<FarmScr>()) {
            snapshot.entries.back().plot = {plot->GrowTimeCur, plot->IsReady, plot->IsHasWater};
        }
    }
    Get<Outbox>().Send(std::move(snapshot));
}

void WorldReplication::SendCocons() const {
    CocoonsSnapshot snapshot;
    for (const CoconScr& cocoon : All<CoconScr>()) {
        snapshot.entries.push_back({ObjectIdOf(cocoon.Self()), cocoon.Position(), cocoon.CoconTimer});
    }
    Get<Outbox>().Send(std::move(snapshot));
}

void WorldReplication::GetZombies(const ZombiesSnapshot& snapshot) const {
    RollCall roll(GetWorld(), Tag::Zombies);
    for (const ZombiesSnapshot::Entry& entry : snapshot.entries) {
        if (Object* copy = roll.Claim(entry.id)) {
            FollowZombie(copy->Require<ZombiesScr>(), entry);
        } else {
            // The list must have passed IsKnownTo, which rejects a kind without an original. The
            // new copy is given only its place here; yaw, health and damage come with the next
            // list that names it.
            const Object* original = Get<Catalogue>().DopObjects[entry.kind];
            roll.Enrol(CreateZombieCopy(GetWorld(), original, entry.pose.position).Self(), entry.id);
        }
    }
    // Zero health retires the copy; unlike a cocoon, it is not destroyed here.
    for (Object* gone : roll.Unclaimed()) gone->Require<ZombiesScr>().Hp = 0;
}

void WorldReplication::GetItems(const ItemsSnapshot& snapshot) const {
    // A latecomer is not greeted by a hundred thuds.
    constexpr int kMostMarked = 2;
    RollCall roll(GetWorld(), Tag::Items);
    int created = 0;
    for (const ItemsSnapshot::Entry& entry : snapshot.entries) {
        if (Object* copy = roll.Claim(entry.id)) {
            FollowItem(*copy, entry);
        } else if (const Object& item = roll.Enrol(CreateItem(entry), entry.id); ++created <= kMostMarked) {
            MarkNewItem(GetApp(), item, Overlap::Never);
        }
    }
    for (Object* gone : roll.Unclaimed()) gone->Require<ItemScr>().Hp = 0;
}

void WorldReplication::FollowItem(Object& item, const ItemsSnapshot::Entry& entry) const {
    // Moving a building, even on to its own place, would make the physics sort it in anew.
    if (item.Position() != entry.position) item.SetPosition(entry.position);
    const Quat rotation = ItemRotation(*Get<Catalogue>().ItemsToPlace[entry.kind], entry.yaw);
    // Decoys, whose ids begin at kFirstDecoyId, keep the rotation they have on this device.
    if (entry.id < NetObjectID::kFirstDecoyId && item.LocalRotation() != rotation) item.SetRotation(rotation);
    // An item takes the host's health directly, with no Fake field in between.
    item.Require<ItemScr>().Hp = entry.hp;
    FollowPlot(item, entry.plot);
}

Object& WorldReplication::CreateItem(const ItemsSnapshot::Entry& entry) const {
    const Object& original = *Get<Catalogue>().ItemsToPlace[entry.kind];
    Object& item = GetWorld().Instantiate(original, entry.position, ItemRotation(original, entry.yaw));
    // Health is not set on a new item; FollowItem does that when the next list names it.
    FollowPlot(item, entry.plot);
    return item;
}

void WorldReplication::GetCocons(const CocoonsSnapshot& snapshot) const {
    RollCall roll(GetWorld(), Tag::Cocons);
    for (const CocoonsSnapshot::Entry& entry : snapshot.entries) {
        Object* copy = roll.Claim(entry.id);
        if (copy == nullptr) {
            copy = &roll.Enrol(CreateCocoon(GetApp(), entry.position).Self(), entry.id);
            Get<Sounds>().PlaySound2(Sound::CocoonLaid, Overlap::Allowed);
        }
        copy->SetPosition(entry.position);
        // A new cocoon gets its timer in the same pass, unlike the health of a new zombie. Zero or
        // less does not overwrite the timer.
        if (entry.seconds_left > 0) copy->Require<CoconScr>().CoconTimer = entry.seconds_left;
    }
    for (Object* gone : roll.Unclaimed()) GetWorld().Destroy(*gone);
}

void WorldReplication::TakeOver() const {
    // Clear of whatever the old host counted out after its last snapshot.
    constexpr int kIdGap = 100;
    for (const ZombiesScr& zombie : All<ZombiesScr>()) {
        // The former copies are handed back to the physics, except for zombies marked IsClient,
        // which stay as they are.
        if (!zombie.IsClient) zombie.Require<Rigidbody>().IsKinematic = false;
    }
    int highest = 0;
    for (const NetObjectID& id : All<NetObjectID>()) {
        // Decoy ids are passed over, since counting on from one of them would number new objects
        // within the decoys' range.
        if (id.ObjectID < NetObjectID::kFirstDecoyId) highest = std::max(highest, id.ObjectID);
    }
    // With ids 12 and 40 and one decoy, highest is 40 and the counter becomes 140. With no objects
    // at all it becomes 100.
    Get<Match>().ObjectsID = highest + kIdGap;
}

}  // namespace holdout
