/*
 * Resets the options to a farm's rules and finds an entry of kRoomOptions by its exact name.
 */
#include "game/net/room_settings.h"

#include <algorithm>

namespace holdout {

void RoomSettings::ClearOptions() {
    *this = {.GameMode = GameMode,
             .GlobalGameMode = GlobalGameMode,
             .LevelNameLangIdx = LevelNameLangIdx,
             .MaxPlayers = MaxPlayers,
             .IsKickEnabled = true,
             .IsHard = IsHard};
}

const RoomOption* FindRoomOption(std::string_view name) {
    const auto option = std::ranges::find(kRoomOptions, name, &RoomOption::name);
    return option == kRoomOptions.end() ? nullptr : &*option;
}

}  // namespace holdout
