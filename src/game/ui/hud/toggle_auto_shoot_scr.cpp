#include "game/ui/hud/toggle_auto_shoot_scr.h"

#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_aim.h"

namespace holdout {

void ToggleAutoShootScr::OnClick() {
    if (Get<Match>().IsAutoShootBarred) return;
    auto& progress = Get<Progress>();
    progress.IsAutoShoot = !progress.IsAutoShoot;
    progress.Store(&Progress::IsAutoShoot);
}

void ToggleAutoShootScr::Update() {
    OkObj->SetActive(AimsAutomatically(GetApp()));
    ImageCanShoot->SetActive(Get<Match>().IsAutoShootBarred);
}

void ToggleAutoShootScr::Describe(Description<ToggleAutoShootScr>& d) {
    d.Field("OkObj", &ToggleAutoShootScr::OkObj);
    d.Field("ImageCanShoot", &ToggleAutoShootScr::ImageCanShoot);
    d.Method("OnClick", &ToggleAutoShootScr::OnClick);
}

}  // namespace holdout
