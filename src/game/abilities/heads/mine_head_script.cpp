#include "game/abilities/heads/mine_head_script.h"

#include "engine/audio/sound_clip.h"
#include "engine/data/description.h"
#include "game/state/sounds.h"
#include "game/world/area.h"
#include "game/world/camera/camera_move.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void MineHeadScript::Describe(Description<MineHeadScript>& d) {
    d.Field("BoomEffect", &MineHeadScript::BoomEffect);
    d.Field("BoomSound", &MineHeadScript::BoomSound);
    d.Field("BoomDistance", &MineHeadScript::BoomDistance);
    d.Field("MineDmg", &MineHeadScript::MineDmg);
    d.Field("ShakePower", &MineHeadScript::ShakePower);
    d.Method("MineBoom", &MineHeadScript::MineBoom);
}

void MineHeadScript::MineBoom() {
    constexpr int kShakeFrames = 20;
    Instantiate(BoomEffect, Position());
    Get<Sounds>().PlaySound2(BoomSound, Overlap::Allowed);
    const Area blast = Area::UpTo(Position(), BoomDistance);
    for (ZombiesScr& zombie : Within<ZombiesScr>(GetWorld(), blast)) {
        zombie.BulletHit();
        if (zombie.ObeysAbilities())
            zombie.Hp -= MineDmg * zombie.MineDamageFactor() * blast.FallOff(zombie.Position());
    }
    ShakeCamera(*this, kShakeFrames, ShakePower);
}

}  // namespace holdout
