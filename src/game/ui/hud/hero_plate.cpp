/*
 * Refreshes the portrait and the health numbers from the bar each frame, after the updates have
 * run.
 */
#include "game/ui/hud/hero_plate.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/labels/hp_rectangle_scr.h"

namespace holdout {

void HeroPlate::LateUpdate() {
    const HeroScr* hero = LocalHero(*this);
    Portrait->Sprite = hero != nullptr ? hero->Portrait : ZombiePortrait;
    // With neither a hero nor a zombie to play, the bar would go on showing the last health.
    if (hero == nullptr && !Get<Match>().HeroZombObj) Bar->Hp = 0;

    const int most = SaturatingInt(std::round(Bar->MaxHp));
    // Rounding up keeps 0.4 health from reading as 0. The cap matters when the maximum rounds
    // down: 100.3 of 100.3 would otherwise read 101 / 100.
    const int now = std::min(SaturatingInt(std::ceil(Bar->Hp)), most);
    Numbers->Value = fmt::format("{} / {}", std::max(now, 0), most);
    FullBar->SetActive(Bar->Hp > 0 && Bar->Hp >= Bar->MaxHp);
}

void HeroPlate::Describe(Description<HeroPlate>& d) {
    d.Field("Bar", &HeroPlate::Bar);
    d.Field("FullBar", &HeroPlate::FullBar);
    d.Field("Numbers", &HeroPlate::Numbers);
    d.Field("Portrait", &HeroPlate::Portrait);
    d.Field("ZombiePortrait", &HeroPlate::ZombiePortrait);
}

}  // namespace holdout
