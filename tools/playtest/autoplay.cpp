#include "tools/playtest/autoplay.h"

#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "tools/playtest/driver.h"

namespace holdout {

Autoplay::Autoplay(Driver& driver) : driver_(driver), fighter_(driver) {
    driver_.SetPilot([this] { Act(); });
}

Autoplay::~Autoplay() {
    driver_.SetPilot(nullptr);
    fighter_.LetGo();
}

void Autoplay::Act() {
    constexpr int kFramesBetweenTaps = 12;
    const HeroScr* hero = LocalHero(driver_.GetApp());
    if (hero == nullptr || hero->IsDie || driver_.Get<Match>().HasEnded()) return fighter_.LetGo();
    fighter_.Fight(*hero);
    if (driver_.GetApp().Frame() % kFramesBetweenTaps == 0) fighter_.TendWeapons(*hero);
}

}  // namespace holdout
