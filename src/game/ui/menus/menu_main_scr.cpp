/*
 * Runs the lobby's main panel and the way back from the panels that replace it. One table of doors
 * supplies both the fields and the button methods, and each of those methods ends in the same swap
 * of two panels. The pose helper moves the camera and the turntable by a bounded step per call, so
 * a glide needs a call every frame.
 */
#include "game/ui/menus/menu_main_scr.h"

#include "game/state/sounds.h"

namespace holdout {
namespace {

struct Door {
    std::string_view field;
    std::string_view method;
    Handle<Object> MenuMainScr::*panel;
};

constexpr std::array<Door, 5> kDoors{{
    {"MenuWeaponsObj", "ClickWeaponsShop", &MenuMainScr::MenuWeaponsObj},
    {"MenuSkills", "ClickMenuSkills", &MenuMainScr::MenuSkills},
    {"MenuCardsObj", "ClickCardsShop", &MenuMainScr::MenuCardsObj},
    {"MenuHeadsObj", "ClickHeadsShop", &MenuMainScr::MenuHeadsObj},
    {"MenuPetsObj", "ClickPetsShop", &MenuMainScr::MenuPetsObj},
}};

// Hiding comes last, so passing the same object twice would leave it hidden.
void SwitchPanels(Object& from, Object& to) {
    to.SetActive(true);
    from.SetActive(false);
}

}  // namespace

void BackdropPose::Approach(Object& camera_object, Object& heroes) const {
    constexpr float kUnitsPerFrame = 1;
    constexpr float kDegreesPerFrame = 3;
    // The steps are per call and do not scale with frame time: a camera 10 units away arrives
    // after 10 calls, a turntable 90 degrees off after 30.
    camera_object.SetPosition(MoveTowards(camera_object.Position(), camera, kUnitsPerFrame));
    heroes.SetRotation(RotateTowards(heroes.Rotation(), turntable, kDegreesPerFrame));
}

void MenuMainScr::Describe(Description<MenuMainScr>& d) {
    for (const Door& door : kDoors) {
        d.Field(door.field, door.panel);
        // The lambda keeps a pointer to the member, not the panel, so the handle is read from the
        // menu when the button is pressed.
        d.Method(door.method, [panel = door.panel](MenuMainScr& menu) { SwitchPanels(menu.Self(), *(menu.*panel)); });
    }
    d.Field("SettingsWindow", &MenuMainScr::SettingsWindow);
    d.Field("ServerNameObj", &MenuMainScr::ServerNameObj);
    d.Field("CameraObj", &MenuMainScr::CameraObj);
    d.Field("Heroes", &MenuMainScr::Heroes);
    d.Method("OnSettingsBt", &MenuMainScr::OnSettingsBt);
}

void MenuMainScr::OnSettingsBt() {
    SettingsWindow->SetActive(true);
    Get<Sounds>().Click();
}

void MenuPanel::Describe(Description<MenuPanel>& d) {
    d.Field("MenuMainObj", &MenuPanel::MenuMainObj);
    d.Method("ClickMenuMain", &MenuPanel::ClickMenuMain);
}

void MenuPanel::ClickMenuMain() { SwitchPanels(Self(), *MenuMainObj); }

}  // namespace holdout
