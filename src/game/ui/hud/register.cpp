/*
 * Hands the components of the match screen to the registry in one call. PlayerInListScr has no
 * include of its own because it is declared in the header of PauseWindowScr.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/hud/canvas_scr.h"
#include "game/ui/hud/defeat_wind_scr.h"
#include "game/ui/hud/hero_plate.h"
#include "game/ui/hud/pause_window_scr.h"
#include "game/ui/hud/player_mouse_controller.h"
#include "game/ui/hud/toggle_auto_shoot_scr.h"
#include "game/ui/hud/weapon_bt_scr.h"
#include "game/ui/hud/zomb_attack2_scr.h"

namespace holdout {

void RegisterHud(Registry& registry) {
    registry.Add<CanvasScr, DefeatWindScr, ToggleAutoShootScr, HeroPlate, WeaponBtScr, ZombAttack2Scr,
                 PlayerMouseController, PauseWindowScr, PlayerInListScr>();
}

}  // namespace holdout
