#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Where the lobby's camera stands and which way the heroes' turntable faces.
struct BackdropPose {
    Vec3 camera{0};
    Quat turntable = kNoRotation;

    /// Brings both one frame nearer to this pose.
    void Approach(Object& camera_object, Object& heroes) const;
};

/// The lobby's main panel, from which the shops open.
class MenuMainScr final : public Component {
public:
    Handle<Object> MenuWeaponsObj;
    Handle<Object> MenuSkills;
    Handle<Object> MenuCardsObj;
    Handle<Object> MenuHeadsObj;
    Handle<Object> MenuPetsObj;
    Handle<Object> SettingsWindow;
    /// Shown in an online room, with the room's name on its child 1.
    Handle<Object> ServerNameObj;
    Handle<Object> CameraObj;
    Handle<Object> Heroes;

    static void Describe(Description<MenuMainScr>& d);

    void OnSettingsBt();
    /// Brings the camera and the heroes one frame nearer to where they stood when the lobby opened.
    void GlideHome() { home_.Approach(*CameraObj, *Heroes); }

private:
    void Start() override { home_ = {CameraObj->Position(), Heroes->Rotation()}; }
    void Update() override { GlideHome(); }

    BackdropPose home_;
};

/// A panel that is shown in place of the main one.
class MenuPanel : public Component {
public:
    Handle<Object> MenuMainObj;

    static void Describe(Description<MenuPanel>& d);

    void ClickMenuMain();
};

/// The lobby's canvas.
class CanvasMenu2Scr final : public Component {
public:
    /// The controller shows it while a rewarded ad is ready.
    Handle<Object> AdsButton;

    static void Describe(Description<CanvasMenu2Scr>& d) { d.Field("AdsButton", &CanvasMenu2Scr::AdsButton); }
};

}  // namespace holdout
