/*
 * Keeps a hosted room within its rules and lets the player switch its options. On each Update the
 * host corrects the mode and size in the shared RoomSettings, reports them to the network if they
 * changed, and opens or closes the room by its number of players. The toggles change the same
 * object and then call CommitRoomOptions.
 */
#include "game/core/room_rules.h"

#include "engine/device/preferences.h"
#include "game/net/event_settings.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/net/room_settings_forms.h"
#include "game/state/match.h"
#include "game/state/room_options.h"

namespace holdout {
namespace {

/// A lobby closes at this size, since players can only become zombies by joining a running match.
constexpr int kMostHeroes = 6;

int SizeOf(const RoomSettings& options) {
    // Farm decides the size before GameMode is looked at.
    if (options.GlobalGameMode == GlobalGameModeType::Farm) return RoomSettings::kFarmRoom;
    return options.GameMode == GameModeType::ZombiesVsHumans ? RoomSettings::kFullRoom : kMostHeroes;
}

bool IsFull(const RoomSettings& options, const Match& match) {
    if (match.InLevel()) return match.PlayersNumber >= options.MaxPlayers;
    // With MaxPlayers 10 and six players, a lobby is full but a running match stays open until the
    // tenth. In any other scene the room does not count as full.
    return SceneName::IsMenu(match.Scene()) && match.PlayersNumber >= std::min(options.MaxPlayers, kMostHeroes);
}

}  // namespace

void RoomRules::Describe(Description<RoomRules>& d) {
    d.Method("ToggleGameMode", &RoomRules::ToggleGameMode);
    d.Method("ToggleKickMode", &RoomRules::ToggleKickMode);
    d.Method("ToggleHardMode", &RoomRules::ToggleHardMode);
}

void RoomRules::Update() const {
    const auto& match = Get<Match>();
    if (!match.IsHost() || Get<EventSettings>().IsEvent) return;
    RoomSettings& options = Options();
    // A copy to compare with, so that the network hears of the settings only when they differ.
    const RoomSettings before = options;
    // A mode that comes after ZombiesVsHumans in the enum is brought back to it.
    options.GameMode = std::min(options.GameMode, GameModeType::ZombiesVsHumans);
    options.MaxPlayers = SizeOf(options);

    auto& network = Get<MarveskNetwork>();
    if (options != before) network.ChangeRoomSettings();
    // Not tied to a change of settings, since players come and go without one.
    network.ChangeOpen(!IsFull(options, match));
}

void RoomRules::LoadOptions() const {
    // Saved text that does not parse gives the default settings.
    Options() = JsonHelper::Deserialize(Get<Preferences>().GetString(kRoomOptionsKey)).value_or(RoomSettings());
}

void RoomRules::ToggleGameMode() const {
    GameModeType& mode = Options().GameMode;
    // Any mode other than ZombiesVsHumans switches to it, not just Survival.
    mode = mode == GameModeType::ZombiesVsHumans ? GameModeType::Survival : GameModeType::ZombiesVsHumans;
    CommitRoomOptions(GetApp());
}

void RoomRules::ToggleKickMode() const {
    Options().IsKickEnabled = !Options().IsKickEnabled;
    CommitRoomOptions(GetApp());
}

void RoomRules::ToggleHardMode() const {
    Options().IsHard = !Options().IsHard;
    CommitRoomOptions(GetApp());
}

RoomSettings& RoomRules::Options() const { return Get<GameData>().GameRoomSettings; }

}  // namespace holdout
