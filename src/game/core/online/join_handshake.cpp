#include "game/core/online/join_handshake.h"

#include "engine/core/scenes.h"
#include "game/core/general_scr.h"
#include "game/core/travel.h"
#include "game/foundation/scene_loader_wrapper.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/outbox.h"

namespace holdout {

void JoinHandshake::SendRoomSettings(int player) const {
    if (Get<Match>().IsHost()) Get<Outbox>().SendTo(player, RoomSettingsMessage{Get<GameData>().GameRoomSettings});
}

void JoinHandshake::GetAskRoom(const AskRoomMessage& /*question*/, int sender) const {
    if (Get<SceneLoaderWrapper>().IsLevelLoading()) {
        Get<GeneralScr>().After(kFrameTime, [this, sender] { GetAskRoom({}, sender); });
        return;
    }
    if (!Get<Match>().InLevel()) return;
    Get<Outbox>().SendTo(sender, SceneMessage{Get<Match>().Scene()});
    Get<Log>().Info("Send Room To User");
    if (HasHeroesEnough()) SendChangeClass(sender);
}

bool JoinHandshake::HasHeroesEnough() const {
    constexpr int kSmallestEventHorde = 9;
    const int heroes = WithTag(Tag::Heroes).Count();
    const auto& event = Get<EventSettings>();
    if (!event.IsEvent) {
        const RoomSettings& options = Get<GameData>().GameRoomSettings;
        return options.GameMode == GameModeType::ZombiesVsHumans && heroes >= options.MaxPlayers / 2;
    }
    if (!event.IsHeroSurvAuto) return heroes >= event.HeroesSurvChalangeCount();
    return heroes * event.HeroSurvKoef() > std::max(Get<Match>().PlayersNumber - heroes, kSmallestEventHorde);
}

void JoinHandshake::SendChangeClass(int player) const { Get<Outbox>().SendTo(player, BeZombieMessage{}); }

void JoinHandshake::GetRoomSettings(const RoomSettingsMessage& greeting, int sender) {
    Get<GameData>().GameRoomSettings = greeting.settings;
    SendAskRoom(sender);
}

void JoinHandshake::AskNewHost() {
    const int host = Get<MarveskNetwork>().ServerUserID;
    const auto& match = Get<Match>();
    if (match.IsClient() && SceneName::IsLobby(match.Scene()) && host != MarveskNetwork::kNobody) SendAskRoom(host);
}

/// Once for each host, as a second answer would load the level a second time.
void JoinHandshake::SendAskRoom(int host) {
    if (std::exchange(asked_host_, host) != host) Get<Outbox>().SendTo(host, AskRoomMessage{});
}

void JoinHandshake::Start(Component& controller) {
    // The order is for the level that comes with it: whatever else replaces the lobby ends it, and so does a
    // failure to load that level, since the next one may come without an order.
    Get<Scenes>().OnLoaded.Subscribe(controller, [this](const std::string& scene, LoadMode mode) {
        if (mode != LoadMode::Single || !std::exchange(is_zombie_ordered_, false)) return;
        if (SceneName::IsLevel(scene)) BecomeZombieSoon();
    });
    Get<SceneLoaderWrapper>().OnLevelFailed.Subscribe(controller, [this] { is_zombie_ordered_ = false; });
}

/// The order comes with the level's name, so it waits for that level: a zombie cannot be made in a lobby.
void JoinHandshake::ReadBeZombie(const BeZombieMessage& /*order*/) {
    const auto& loader = Get<SceneLoaderWrapper>();
    if (loader.HasLevelFailed()) return;
    if (Get<Match>().InLevel() && !loader.IsLevelLoading()) return BecomeZombieSoon();
    is_zombie_ordered_ = true;
}

void JoinHandshake::BecomeZombieSoon() const {
    constexpr float kTimeToSettle = 2;
    Get<GeneralScr>().After(kTimeToSettle, [this] {
        if (Get<Match>().IsMultiplayer) Get<Controller>().BeZombie();
    });
}

}  // namespace holdout
