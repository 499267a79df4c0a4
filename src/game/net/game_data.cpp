/*
 * Works out reward factors: those of the options switched on are multiplied together and then
 * scaled by the current room's level, and a single one can be looked up by field name.
 */
#include "game/net/game_data.h"

namespace holdout::CalculateSettings {
namespace {

/// A match in which no player can be a zombie pays half.
constexpr float kNoZombiePlayersReward = 0.5F;

}  // namespace

float TotalReward(const RoomSettings& settings, const GameData& game_data, bool is_multiplayer) {
    float factor = settings.GameMode == GameModeType::Survival || !is_multiplayer ? kNoZombiePlayersReward : 1;
    for (const RoomOption& option : kRoomOptions) {
        // A Reward of 0 marks an option without a factor; multiplying by it would wipe out the
        // whole reward.
        if (settings.*option.field && option.Reward != 0) factor *= option.Reward;
    }
    return factor * game_data.GameRoomSettings.levelKoef;
}

float RewardForField(std::string_view field_name) {
    if (field_name == "GameMode") return kNoZombiePlayersReward;
    const RoomOption* option = FindRoomOption(field_name);
    return option ? option->Reward : 0;
}

}  // namespace holdout::CalculateSettings
