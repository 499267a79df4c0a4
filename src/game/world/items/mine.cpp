/*
 * Tells when a built mine should go off and carries out blasts. `IsTripped` only answers, and
 * `ItemScr` turns the answer into the mine's death, which leads to `BlastMine`. That packs the
 * item's traits for `SetOffMine`, which takes its extra harm as a callback and so needs to know
 * nothing of items.
 */
#include "game/world/items/mine.h"

#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/camera/camera_move.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr int kFreezeFrames = 300;
constexpr int kPoisonFrames = 300;
constexpr int kStunFrames = 240;

void Afflict(ZombiesScr& zombie, const ItemScr& mine) {
    // Sets the count instead of adding to it, so a second blast starts the 300 frames anew. The
    // kinds can combine.
    if (mine.IsAzot) zombie.TimeFreeze = kFreezeFrames;
    if (mine.IsAcid) zombie.TimePoison = kPoisonFrames;
    if (mine.IsPetarda && !(mine.noEffectOnBig && zombie.IsBig)) zombie.TimeOglushen = kStunFrames;
}

}  // namespace

bool IsTripped(const ItemScr& mine) {
    if (mine.MineSleepTime > 0 || mine.IsPrimanka) return false;
    // Applied within the search, so a nearer zombie that does not count cannot hide one behind it
    // that does.
    auto trips = [&](const ZombiesScr& zombie) { return !zombie.IsSeeker && (zombie.IsBig || !mine.IsForBig); };
    return Nearest<ZombiesScr>(mine.GetWorld(), Area::Below(mine.Position(), mine.MineDistance), trips) != nullptr;
}

void SetOffMine(const Component& mine, const MineBlast& blast, const std::function<void(ZombiesScr&)>& afflict) {
    constexpr int kShakeFrames = 20;
    mine.Instantiate(blast.effect, mine.Position());
    mine.Get<Sounds>().PlaySound2(blast.sound, Overlap::Allowed);
    const Area reach = Area::UpTo(mine.Position(), blast.reach_squared);
    for (ZombiesScr& zombie : Within<ZombiesScr>(mine.GetWorld(), reach)) {
        zombie.BulletHit();
        if (!zombie.ObeysAbilities()) continue;
        // The default argument is an empty function, and calling that would throw.
        if (afflict) afflict(zombie);
        zombie.Hp -= blast.damage * zombie.MineDamageFactor() * reach.FallOff(zombie.Position());
    }
    ShakeCamera(mine, kShakeFrames, blast.shake_power);
}

void BlastMine(const ItemScr& mine) {
    const MineBlast blast{mine.BoomEffect, mine.BoomSound, mine.BoomDistance, mine.MineDmg, mine.ShakePower};
    SetOffMine(mine, blast, [&](ZombiesScr& zombie) { Afflict(zombie, mine); });
}

}  // namespace holdout
