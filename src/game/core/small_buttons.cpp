/*
 * Carries out the short actions of interface buttons by passing each one on to the collaborator
 * that owns the matter, such as the windows, the clipboard or the network. The class keeps no
 * state of its own. Describe registers the methods by name, which is how ExecuteScriptScr can
 * reach them from a button's data.
 */
#include "game/core/small_buttons.h"

#include "engine/device/clipboard.h"
#include "engine/device/device_facts.h"
#include "engine/device/notices.h"
#include "engine/device/store_services.h"
#include "game/foundation/string_tools.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/state/windows.h"
#include "game/world/camera/camera_move.h"

namespace holdout {

// The strings are what callers by name must use, so changing one breaks the entries that hold it.
// Two differ from their methods: "_ShowAndroidToastMessage" runs ShowNotice, and "Dop" runs
// SendPlatformId.
void SmallButtons::Describe(Description<SmallButtons>& d) {
    d.Method("PauseGame", &SmallButtons::PauseGame);
    d.Method("ResetPauseGame", &SmallButtons::ResetPauseGame);
    d.Method("OpenExitWindow", &SmallButtons::OpenExitWindow);
    d.Method("OpenConnectWindow", &SmallButtons::OpenConnectWindow);
    d.Method("OpenLoadingWindow", &SmallButtons::OpenLoadingWindow);
    d.Method("CloseWindows", &SmallButtons::CloseWindows);
    d.Method("CameraMoveNextPlayer", &SmallButtons::CameraMoveNextPlayer);
    d.Method("CameraMovePrevPlayer", &SmallButtons::CameraMovePrevPlayer);
    d.Method("PlaySound", &SmallButtons::PlaySound);
    d.Method("CopyMyID", &SmallButtons::CopyMyID);
    d.Method("CopyRoom", &SmallButtons::CopyRoom);
    d.Method("_ShowAndroidToastMessage", &SmallButtons::ShowNotice);
    d.Method("Dop", &SmallButtons::SendPlatformId);
    d.Method("Haha", &SmallButtons::Haha);
}

void SmallButtons::PauseGame() const { Get<Windows>().Open(Dop::PauseWindow); }

void SmallButtons::ResetPauseGame() const { Get<Match>().IsPause = false; }

void SmallButtons::OpenExitWindow() const { Get<Windows>().Open(Dop::ExitWindow); }

void SmallButtons::OpenConnectWindow() const { Get<Windows>().Open(Dop::JoinByNumberWindow); }

void SmallButtons::OpenLoadingWindow() const { Get<Windows>().Open(Other::LoadingWindow); }

void SmallButtons::CloseWindows() const { Get<Windows>().CloseAll(); }

// Without a camera of this type in the scene, the press does nothing.
void SmallButtons::CameraMoveNextPlayer() const {
    if (auto* camera = All<CameraMove>().First()) camera->ChoseNextPlayer();
}

void SmallButtons::CameraMovePrevPlayer() const {
    if (auto* camera = All<CameraMove>().First()) camera->ChosePrevPlayer();
}

// The number is cast straight to Sound, so a button's data depends on the values of that enum.
void SmallButtons::PlaySound(const std::string& number) const {
    if (const auto sound = ParseInt(number)) Get<Sounds>().PlaySound2(static_cast<Sound>(*sound), Overlap::Never);
}

// This is the shortened id that StartUp::TakeDeviceId cuts from the device id.
void SmallButtons::CopyMyID() const { Get<Clipboard>().SetText(Get<Match>().MyShortGui); }

// Outside online play the clipboard keeps what it held.
void SmallButtons::CopyRoom() const {
    if (Get<Match>().IsMultiplayer) Get<Clipboard>().SetText(Get<MarveskNetwork>().RoomName);
}

void SmallButtons::ShowNotice(const std::string& message) const { Get<Notices>().Show(message); }

// Unless the player is in a level, online and on Android, nothing is sent and no notice tells of
// it.
void SmallButtons::SendPlatformId() const {
    const auto& match = Get<Match>();
    const bool is_android = Get<DeviceFacts>().platform == Platform::Android;
    if (match.InLevel() && match.IsMultiplayer && is_android)
        Get<MarveskNetwork>().Send(Get<GameServices>().PlayerId());
}

}  // namespace holdout
