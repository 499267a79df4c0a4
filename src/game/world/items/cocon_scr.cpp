#include "game/world/items/cocon_scr.h"

#include "engine/graphics/world_text.h"
#include "game/state/match.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void CoconScr::Describe(Description<CoconScr>& d) {
    d.Field("CoconTimer", &CoconScr::CoconTimer);
    d.Field("ownerZombieScr", &CoconScr::ownerZombieScr);
}

void CoconScr::Update() {
    if (Get<Match>().HasAuthority()) {
        CoconTimer -= kFrameTime;
        if (CoconTimer <= 0) return Destroy(Self());
    }
    const long seconds = std::lround(CoconTimer);
    Self().Child(0).Require<WorldText>().text = seconds != 0 ? std::to_string(seconds) : "";
}

}  // namespace holdout
