#include "game/core/online/farm_replication.h"

#include "game/core/online/replicas.h"
#include "game/core/online/snapshots.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"

namespace holdout {

void FarmReplication::SendSheeps() const {
    SheepSnapshot snapshot;
    for (const Object& sheep : WithTag(Tag::Sheeps)) {
        snapshot.entries.push_back({ObjectIdOf(sheep), sheep.Require<Replicated<SheepState>>().Report()});
    }
    Get<Outbox>().Send(std::move(snapshot));
}

void FarmReplication::SendFarm() const {
    const auto& match = Get<Match>();
    if (!SceneName::IsFarm(match.Scene())) return;
    const auto* spawner = All<Replicated<FarmWaveState>>().First();
    Get<Outbox>().Send(FarmSnapshot{match.Money[Resource::Water], spawner != nullptr ? spawner->Report() : FarmWaveState()});
}

void FarmReplication::GetSheeps(const SheepSnapshot& snapshot) const {
    const Object* original = Get<Catalogue>().ItemsToPlace[Item::Sheep];
    RollCall roll(GetWorld(), Tag::Sheeps);
    for (const SheepSnapshot::Entry& entry : snapshot.entries) {
        if (Object* copy = roll.Claim(entry.id)) {
            copy->Require<Replicated<SheepState>>().Follow(entry.state);
        } else {
            roll.Enrol(GetWorld().Instantiate(original, entry.state.position, kNoRotation), entry.id);
        }
    }
    for (Object* gone : roll.Unclaimed()) GetWorld().Destroy(*gone);
}

void FarmReplication::GetFarm(const FarmSnapshot& snapshot) const {
    if (auto* spawner = All<Replicated<FarmWaveState>>().First()) spawner->Follow(snapshot.wave);
    Get<Match>().Money[Resource::Water] = snapshot.water;
}

}  // namespace holdout
