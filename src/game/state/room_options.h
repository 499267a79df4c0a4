#pragma once

#include <string_view>

namespace holdout {

class App;

/// The preference under which the options of the last match wait for the next.
inline constexpr std::string_view kRoomOptionsKey = "GameRoomSettings";

/// What the gems of a match are multiplied by under the current options.
float RoomRewardFactor(App& app);

/// Keeps the options for the next start, as they stand.
void StoreRoomOptions(App& app);
/// Call after changing the options: brings their reward factor up to date, stores them and tells the room.
void CommitRoomOptions(App& app);

}  // namespace holdout
