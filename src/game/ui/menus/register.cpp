/*
 * Enters the menus' components in the registry, from the lobby and its shops to the title screen
 * and the settings, through a single function that the caller hands its registry.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/menus/companion_shops.h"
#include "game/ui/menus/levels_img_scr.h"
#include "game/ui/menus/menu_cards_scr.h"
#include "game/ui/menus/menu_extras.h"
#include "game/ui/menus/menu_skills_scr.h"
#include "game/ui/menus/menu_weapons_scr.h"
#include "game/ui/menus/name_field_scr.h"
#include "game/ui/menus/rate_us_scr.h"
#include "game/ui/menus/settings_window.h"
#include "game/ui/menus/spell_trees_scr.h"
#include "game/ui/menus/turntable.h"
#include "game/ui/menus/video_player_scr.h"
#include "game/ui/menus/weapon_displays.h"

namespace holdout {

void RegisterMenus(Registry& registry) {
    registry.Add<CanvasMenu2Scr, MenuMainScr, SelectHeroScr, HeadMenuChangeScr, PetStand>();
    // MenuPanel is not entered itself: it is a base class, and panels such as MenuWeaponsScr and
    // MenuSkillsScr take in its fields and its method by calling Base in their own Describe.
    registry.Add<MenuWeaponsScr, WeaponItemScr, WeaponSlotScr, WeaponFlashScr>();
    registry.Add<MenuHeadsScr, HeadItemScr, MenuPetsScr, PetItemScr, MenuCardsScr, CardItemScr>();
    registry.Add<MenuSkillsScr, SpellTreesScr, SpellTreeScr, SpellBranchScr, SpellUpgrScr, BuySpell3WindowScr>();
    registry.Add<LevelsImgScr, SettingsWindow, CheckboxComponent, AdminPanel>();
    registry.Add<CanvasMain1Menu, RateUsScr, NameFieldScr, TimePlayedScript, VideoPlayerScr>();
    registry.Add<OpenQORScr, OpenTelegramScr, ToggleIsMusicScr>();
}

}  // namespace holdout
