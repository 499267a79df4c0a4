/*
 * Moves the player between scenes and keeps the network in step with that. Public methods decide
 * by the player's role and the kind of scene, then go through Load, and a host also puts a
 * SceneMessage in the outbox, which LoadScene obeys on the clients. Leaving online play goes
 * through GoOffline, which changes the shared Match at once, so messages to the room have to be
 * sent before it.
 */
#include "game/core/travel.h"

#include "engine/device/lifecycle.h"
#include "engine/device/settings.h"
#include "game/core/farm_saves.h"
#include "game/core/general_scr.h"
#include "game/core/match_end.h"
#include "game/foundation/scene_loader_wrapper.h"
#include "game/net/marvesk_network.h"
#include "game/services/auth_manager.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/state/windows.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {

void SceneMessage::Layout(Wire& wire) { wire.Text(scene); }

void Travel::Describe(Description<Travel>& d) {
    d.Method("GoToLevel", &Travel::GoToLevel);
    d.Method("GoToCurrentLevel", &Travel::GoToCurrentLevel);
    d.Method("GoToLevelCheckClient", &Travel::GoToLevelCheckClient);
    d.Method("RestartLevelCheckClient", &Travel::RestartLevelCheckClient);
    d.Method("RestartLevel", &Travel::RestartLevel);
    d.Method("LeaveMatch", &Travel::LeaveMatch);
    d.Method("StartFarm", &Travel::StartFarm);
    d.Method("Surrend", &Travel::Surrend);
    d.Method("ExitGame", &Travel::ExitGame);
    d.Method("PlayOnline", &Travel::PlayOnline);
    d.Method("ConnectToMultiplayer", &Travel::ConnectToMultiplayer);
    d.Method("RefreshServers", &Travel::RefreshServers);
    d.Method("CloseNetWindows", &Travel::CloseNetWindows);
}

void Travel::GoToLevel(const std::string& scene) const {
    Load(scene);
    const bool is_shared = SceneName::IsLevel(scene) || SceneName::IsLobby(scene);
    if (is_shared && Get<Match>().IsHost()) Get<Outbox>().Send(SceneMessage{scene});
}

// The training ground is written into CurrentLevel, not just loaded, so a later RestartLevel
// returns to it as well.
void Travel::GoToCurrentLevel() const {
    auto& match = Get<Match>();
    if (Get<GeneralScr>().IsNewMap) match.CurrentLevel = SceneName::kTrainingGround;
    GoToLevel(match.CurrentLevel);
}

void Travel::GoToLevelCheckClient(const std::string& scene) const {
    const auto& match = Get<Match>();
    if (!match.IsMultiplayer) {
        Load(scene);
    } else if (match.IsClient() || SceneName::IsLobby(scene)) {
        CloseNetWindows();
        Load(SceneName::kTitle);
    } else if (SceneName::IsLevel(scene)) {
        // The host's own scene is not loaded here. RestartLevelCheckClient does that itself after
        // this call.
        Get<Outbox>().Send(SceneMessage{scene});
    }
}

void Travel::RestartLevelCheckClient() const {
    const auto& match = Get<Match>();
    GoToLevelCheckClient(match.CurrentLevel);
    if (match.IsHost() && SceneName::IsLevel(match.CurrentLevel)) RestartLevel();
}

void Travel::RestartLevel() const { Load(Get<Match>().CurrentLevel); }

// The test uses IsOnlineMatch because GoOffline has cleared IsMultiplayer by the time a player who
// gave up gets here. With IsMultiplayer, such a player would be taken for a single player and sent
// to the lobby.
void Travel::LeaveMatch() const {
    const auto& match = Get<Match>();
    // Giving up and being kicked end online play early, but the room's options are still in force.
    const bool came_from_lobby = !match.IsOnlineMatch && !SceneName::IsFarm(match.Scene());
    Load(came_from_lobby ? SceneName::kLobby : SceneName::kTitle);
}

void Travel::StartFarm() const {
    Get<Match>().IsFarm = true;
    Load(SceneName::kFarm);
}

// The host loads its scene through its own calls, so an order that reaches a server is dropped.
void Travel::LoadScene(const SceneMessage& order) const {
    if (Get<Match>().IsServer) return;
    if (order.scene.empty()) return Get<Log>().Error("[Client] Получен пустой адрес сцены в сообщении Case 1!");
    Get<SceneLoaderWrapper>().LoadScene(order.scene);
}

// The order matters: the farewell needs the connection that GoOffline closes. If LeaveFarm has
// already gone offline, IsMultiplayer is false and both later steps are skipped.
void Travel::Surrend() const {
    auto& match = Get<Match>();
    if (match.IsFarm) LeaveFarm();
    match.IsDefeat = true;
    const bool is_out_of_play = match.InLevel() && !match.HeroObj && !match.HeroZombObj;
    // Of a player with a hero or a zombie the others learn when that disappears.
    if (match.IsMultiplayer && is_out_of_play) Get<Controller>().SendSystemMessage(TextId::PlayerLeft);
    if (match.IsMultiplayer) GoOffline();
}

void Travel::LeaveFarm() const {
    auto& match = Get<Match>();
    match.IsFarm = false;
    // Once MatchEnd has settled the match, neither the gems nor the farm are handled again here.
    // Otherwise the gems move from the match to the player's progress, so 12 in the match become 0
    // there, and the farm is saved after that.
    if (!Get<MatchEnd>().IsSettled()) {
        Get<Progress>().AddAlmazes(std::exchange(match.Money[Resource::Gems], 0));
        Get<FarmSaves>().SaveFarmSave();
    }
    // With no hero left alive, the scene stays loaded and Surrend goes on to mark the defeat.
    if (!IsAnyHeroAlive()) return;
    GoOffline();
    Load(SceneName::kTitle);
}

// Looks at every object with the heroes' tag, not just the player's own. Each must carry a
// HeroScr.
bool Travel::IsAnyHeroAlive() const {
    for (const Object& hero : WithTag(Tag::Heroes)) {
        if (!hero.Require<HeroScr>().IsDie) return true;
    }
    return false;
}

void Travel::ExitGame() const { Get<Lifecycle>().Quit(); }

void Travel::PlayOnline() const {
    Get<GeneralScr>().Require<AuthManager>().ProceedWithAuthentication([this] {
        // A login may answer long after its window was closed, when the player is elsewhere.
        if (Get<Match>().Scene() == SceneName::kTitle) ConnectToMultiplayer("");
    });
}

// The identity is added to the device id only when there is one: "abc" with identity "u7" is sent
// as "abc<||>u7", and without it as "abc".
void Travel::ConnectToMultiplayer(const std::string& hash) const {
    const std::string identity = Get<GeneralScr>().Require<AuthManager>().PlayerIdentity();
    const std::string device_id = Get<Match>().MyGui + (identity.empty() ? "" : "<||>" + identity);
    Get<Windows>().Open(Dop::ConnectingWindow);
    Get<MarveskNetwork>().Authenticate(Get<Settings>().game_id, hash, Get<Progress>().NickName, device_id);
}

// The old entries go first, or the new search would add its rooms below them.
void Travel::RefreshServers() const {
    for (Object& entry : WithTag(Tag::ConnectListBts)) GetWorld().Destroy(entry);
    Get<MarveskNetwork>().FindMatch();
}

void Travel::CloseNetWindows() const {
    Get<Windows>().CloseAll();
    GoOffline();
}

// The title screen is loaded directly, and any other scene through the wrapper.
void Travel::Load(std::string_view scene) const {
    if (scene == SceneName::kTitle) {
        Get<Scenes>().Load(scene);
    } else {
        Get<SceneLoaderWrapper>().LoadScene(scene);
    }
}

// The flag is cleared here without waiting for EnterTitle, so that checks made right after this
// call already see a player who is offline.
void Travel::GoOffline() const {
    Get<MarveskNetwork>().FullDisconnect();
    Get<Match>().IsMultiplayer = false;
}

}  // namespace holdout
