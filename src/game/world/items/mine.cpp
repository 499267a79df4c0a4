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
constexpr int kShakeFrames = 20;

void Afflict(ZombiesScr& zombie, const ItemScr& mine) {
    if (mine.IsAzot) zombie.TimeFreeze = kFreezeFrames;
    if (mine.IsAcid) zombie.TimePoison = kPoisonFrames;
    if (mine.IsPetarda && !(mine.noEffectOnBig && zombie.IsBig)) zombie.TimeOglushen = kStunFrames;
}

}  // namespace

bool IsTripped(const ItemScr& mine) {
    if (mine.MineSleepTime > 0 || mine.IsPrimanka) return false;
    auto trips = [&](const ZombiesScr& zombie) { return !zombie.IsSeeker && (zombie.IsBig || !mine.IsForBig); };
    return Nearest<ZombiesScr>(mine.GetWorld(), Area::Below(mine.Position(), mine.MineDistance), trips) != nullptr;
}

void BlastMine(const ItemScr& mine) {
    mine.Instantiate(mine.BoomEffect, mine.Position());
    mine.Get<Sounds>().PlaySound2(mine.BoomSound, Overlap::Allowed);
    const Area blast = Area::UpTo(mine.Position(), mine.BoomDistance);
    for (ZombiesScr& zombie : Within<ZombiesScr>(mine.GetWorld(), blast)) {
        zombie.BulletHit();
        if (!zombie.ObeysAbilities()) continue;
        Afflict(zombie, mine);
        zombie.Hp -= mine.MineDmg * zombie.MineDamageFactor() * blast.FallOff(zombie.Position());
    }
    ShakeCamera(mine, kShakeFrames, mine.ShakePower);
}

}  // namespace holdout
