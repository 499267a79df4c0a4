/*
 * Publishes the mine head's blast settings and its MineBoom method by name, and passes the
 * settings to SetOffMine when the head goes off; the braces fill by position, so their order
 * matters.
 */
#include "game/abilities/heads/mine_head_script.h"

#include "engine/audio/sound_clip.h"
#include "engine/data/description.h"
#include "game/world/items/mine.h"

namespace holdout {

void MineHeadScript::Describe(Description<MineHeadScript>& d) {
    d.Field("BoomEffect", &MineHeadScript::BoomEffect);
    d.Field("BoomSound", &MineHeadScript::BoomSound);
    d.Field("BoomDistance", &MineHeadScript::BoomDistance);
    d.Field("MineDmg", &MineHeadScript::MineDmg);
    d.Field("ShakePower", &MineHeadScript::ShakePower);
    d.Method("MineBoom", &MineHeadScript::MineBoom);
}

void MineHeadScript::MineBoom() { SetOffMine(*this, {BoomEffect, BoomSound, BoomDistance, MineDmg, ShakePower}); }

}  // namespace holdout
