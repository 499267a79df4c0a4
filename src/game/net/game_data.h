#pragma once

#include <algorithm>
#include <string_view>

#include "game/net/room_settings.h"

namespace holdout {

/// The options of the current room, or of the match played alone. One for each game: `Get<GameData>()`.
class GameData {
public:
    static constexpr int kMostPlayers = 50;

    RoomSettings GameRoomSettings;

    /// The size of the room as the server is told it.
    int MaxPlayers() const { return max_players_; }
    void SetMaxPlayers(int players) { max_players_ = std::clamp(players, 1, kMostPlayers); }

private:
    int max_players_ = RoomSettings::kFullRoom;
};

namespace CalculateSettings {

/// What the gems of a match under `settings` are multiplied by. The level's share is the current room's.
float TotalReward(const RoomSettings& settings, const GameData& game_data, bool is_multiplayer);

/// The reward factor of the field of that name, or 0 when it has none.
float RewardForField(std::string_view field_name);

}  // namespace CalculateSettings
}  // namespace holdout
