/*
 * Chooses the music from the scene and the state of the fight, and starts or stops it by the
 * player's setting. The choice is worked out afresh at each Update, with nothing remembered here.
 */
#include "game/core/soundtrack.h"

#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/world/farm/zomb_farm_spawn_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {

void Soundtrack::Update() const {
    constexpr float kVolume = 0.7F;
    if (Get<Progress>().IsMusic) {
        Get<Sounds>().PlayMusic(FittingMusic(), /*loop=*/true, kVolume);
    } else {
        Get<Sounds>().StopMusic();
    }
}

Sound Soundtrack::FittingMusic() const {
    const auto& match = Get<Match>();
    if (!match.InLevel()) return Sound::MenuMusic;
    if (SceneName::IsFarm(match.Scene())) {
        // Either sign of an attack is enough, so the battle music lasts until the wave is over and
        // no zombie is left.
        const auto* spawner = All<ZombFarmSpawnScr>().First();
        const bool is_attacked = (spawner != nullptr && spawner->IsWave) || !WithTag(Tag::Zombies).IsEmpty();
        return is_attacked ? Sound::BattleMusic : Sound::FarmMusic;
    }
    const auto* waves = All<ZombieRespawnSystemScr>().First();
    return waves != nullptr && waves->IsBreak() ? Sound::MenuMusic : Sound::BattleMusic;
}

}  // namespace holdout
