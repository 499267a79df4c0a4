/*
 * Fills in and updates the title screen and the lobby by looking up interface objects by name. The
 * Dress methods and ShowHostButtons make single changes, while Update reapplies what can change as
 * the scene is shown, such as the game mode or a loaded ad. A named object that the scene lacks is
 * skipped.
 */
#include "game/core/menu_scenes.h"

#include "engine/device/device_facts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/general_scr.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/services/ads_scr.h"
#include "game/state/match.h"
#include "game/state/texts.h"
#include "game/ui/menus/menu_main_scr.h"

namespace holdout {

void MenuScenes::DressTitle() const {
    const auto& texts = Get<Texts>();
    if (auto* version = FindOn<Text>("VerTx")) version->Value = "ver. " + Get<DeviceFacts>().version;
    if (auto* id = FindOn<Text>("PlayerIdTx")) {
        id->Value = fmt::format("<u>{}</u> {}", texts.GetText(TextId::PlayerId), Get<Match>().MyShortGui);
    }
    if (!texts.IsRussian()) HideIfPresent("MerchShopAd");
}

void MenuScenes::DressLobby() const {
    if (!Get<Match>().IsHost()) HideIfPresent("GameModeBt");
    // Outside multiplayer the pointer stays null, so the server's name is neither shown nor filled
    // in.
    if (auto* menu = Get<Match>().IsMultiplayer ? FindOn<MenuMainScr>("MenuMain") : nullptr) {
        menu->ServerNameObj->SetActive(true);
        menu->ServerNameObj->Child(1).Require<Text>().Value = Get<MarveskNetwork>().RoomName;
    }
}

void MenuScenes::ShowHostButtons() const {
    Object* canvas = Find("Canvas");
    // DressLobby hides this button for a guest, so it is looked up below the canvas; a missing
    // canvas or button changes nothing.
    if (Object* mode = canvas != nullptr ? canvas->FindDescendant("GameModeBt") : nullptr) mode->SetActive(true);
}

void MenuScenes::Update() const {
    const std::string& scene = Get<Match>().Scene();
    if (scene == SceneName::kLobby) UpdateLobby();
    if (scene == SceneName::kTitle && IsSpamOff) {
        for (const auto* link : {"TeleAd", "VykAd", "QORAd"}) HideIfPresent(link);
    }
}

void MenuScenes::UpdateLobby() const {
    constexpr Color kWaitingForHost = Color::Hex(0xFECDD0);
    const auto& match = Get<Match>();
    // For a guest the search is skipped altogether; for the host the button's first child is shown
    // only in the ZombiesVsHumans mode.
    if (Object* mode = match.IsHost() ? Find("GameModeBt") : nullptr) {
        mode->Child(0).SetActive(Get<GameData>().GameRoomSettings.GameMode == GameModeType::ZombiesVsHumans);
    }
    if (const auto* canvas = FindOn<CanvasMenu2Scr>("Canvas")) {
        canvas->AdsButton->SetActive(Get<GeneralScr>().Require<AdsScr>().IsRewardLoaded());
    }
    if (Object* play = match.IsClient() ? Find("PlayBt") : nullptr) {
        play->Require<Button>().Interactable = false;
        play->Child(0).Require<Text>().Color = kWaitingForHost;
    }
}

}  // namespace holdout
