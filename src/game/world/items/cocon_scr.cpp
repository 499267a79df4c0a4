/*
 * Creates cocoons and runs down their time. Only the device with authority counts and destroys;
 * elsewhere `Update` just writes out `CoconTimer` as it stands.
 */
#include "game/world/items/cocon_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/graphics/world_text.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/world/waves/zomb_respawn.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void CoconScr::Describe(Description<CoconScr>& d) {
    d.Field("CoconTimer", &CoconScr::CoconTimer);
    d.Field("ownerZombieScr", &CoconScr::ownerZombieScr);
}

void CoconScr::Update() {
    if (Get<Match>().HasAuthority()) {
        CoconTimer -= kFrameTime;
        // Leaves at once, so the label of a destroyed cocoon is not touched.
        if (CoconTimer <= 0) return Destroy(Self());
    }
    Self().Child(0).Require<WorldText>().text = FormatNumber(CoconTimer, "#");
}

CoconScr& CreateCocoon(App& app, Vec3 position, float puff_height) {
    Object& cocoon = app.GetWorld().Instantiate(app.Get<Catalogue>().OtherObjects[Other::Cocoon], position);
    app.Get<Effects>().ShowAbove(Effect::Puff, cocoon, puff_height);
    // If no spawner is found, the cocoon is still made, but stays without this parent.
    if (Object* spawner = app.GetWorld().Find(kZombieRespawnSystem)) cocoon.SetParent(spawner);
    return cocoon.Require<CoconScr>();
}

}  // namespace holdout
