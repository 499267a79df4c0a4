/*
 * The host packs its sheep, and its water stock with the state of the raid, into two snapshots,
 * which a guest applies to its own world. Sheep are matched by object id: a known id updates its
 * copy, an unknown one makes a copy, and a copy that no entry names is destroyed. The sheep
 * snapshot must therefore be the full list, as an omitted sheep counts as gone.
 */
#include "game/core/online/farm_replication.h"

#include "game/core/online/replicas.h"
#include "game/core/online/snapshots.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/farm/zomb_farm_spawn_scr.h"

namespace holdout {

void FarmReplication::SendSheeps() const {
    SheepSnapshot snapshot;
    for (const SheepScr& sheep : All<SheepScr>()) {
        snapshot.entries.push_back(
            {ObjectIdOf(sheep.Self()), sheep.Position(), sheep.Self().EulerAngles().y, sheep.IsWalking});
    }
    Get<Outbox>().Send(std::move(snapshot));
}

void FarmReplication::SendFarm() const {
    // Without a spawner nothing is sent, the water stock included.
    if (const auto* spawner = All<ZombFarmSpawnScr>().First()) {
        Get<Outbox>().Send(
            FarmSnapshot{Get<Match>().Money[Resource::Water], spawner->IsWave, spawner->GetZombsCount()});
    }
}

void FarmReplication::GetSheeps(const SheepSnapshot& snapshot) const {
    const Object* original = Get<Catalogue>().ItemsToPlace[Item::Sheep];
    RollCall roll(GetWorld(), Tag::Sheeps);
    for (const SheepSnapshot::Entry& entry : snapshot.entries) {
        if (Object* copy = roll.Claim(entry.id)) {
            auto& sheep = copy->Require<SheepScr>();
            sheep.Accept(*copy, entry.position);
            sheep.TargetDir = entry.yaw;
            sheep.IsWalking = entry.is_walking;
        } else {
            // A new copy takes only the position; its yaw and walking state come with the next
            // snapshot.
            roll.Enrol(GetWorld().Instantiate(original, entry.position, kNoRotation), entry.id);
        }
    }
    for (Object* gone : roll.Unclaimed()) GetWorld().Destroy(*gone);
}

void FarmReplication::GetFarm(const FarmSnapshot& snapshot) const {
    if (auto* spawner = All<ZombFarmSpawnScr>().First()) spawner->FollowHost(snapshot.is_wave, snapshot.zombies);
    // The stock is replaced, not added to, so a guest's own changes last only until the next
    // report.
    Get<Match>().Money[Resource::Water] = snapshot.water;
}

}  // namespace holdout
