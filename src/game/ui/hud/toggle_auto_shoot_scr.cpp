#include "game/ui/hud/toggle_auto_shoot_scr.h"

#include "game/state/progress.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {

/// A level that bars automatic aiming bars the aiming, not the player's choice, which holds in the next level.
void ToggleAutoShootScr::OnClick() {
    auto& progress = Get<Progress>();
    progress.IsAutoShoot = !progress.IsAutoShoot;
    progress.Store(&Progress::IsAutoShoot);
}

void ToggleAutoShootScr::Update() {
    OkObj->SetActive(Get<Progress>().IsAutoShoot);
    if (const auto& waves = Get<ZombRespSyst>().ZRS) ImageCanShoot->SetActive(waves->IsDisableAutoshoot);
}

void ToggleAutoShootScr::Describe(Description<ToggleAutoShootScr>& d) {
    d.Field("OkObj", &ToggleAutoShootScr::OkObj);
    d.Field("ImageCanShoot", &ToggleAutoShootScr::ImageCanShoot);
    d.Method("OnClick", &ToggleAutoShootScr::OnClick);
}

}  // namespace holdout
