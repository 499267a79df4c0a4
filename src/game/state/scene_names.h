#pragma once

#include <string_view>

#include "game/foundation/string_tools.h"

/// The scenes that code names. What kind a scene is can be read from the words in its name.
namespace holdout::SceneName {

inline constexpr std::string_view kTitle = "Main1Menu";
inline constexpr std::string_view kLobby = "Main2Menu";
inline constexpr std::string_view kOnlineMenu = "Multiplayer1Menu";
inline constexpr std::string_view kRoomList = "Multiplayer2Menu";
inline constexpr std::string_view kFirstLevel = "Level1";
inline constexpr std::string_view kFarm = "LevelFarm";
inline constexpr std::string_view kTrainingGround = "Level100";

/// Wherever a match is played, the farm included.
inline bool IsLevel(std::string_view name) { return Contains(name, "Level"); }
inline bool IsFarm(std::string_view name) { return Contains(name, "Farm"); }
inline bool IsMenu(std::string_view name) { return Contains(name, "Menu"); }
inline bool IsLobby(std::string_view name) { return Contains(name, kLobby); }
/// The scenery that the lobby shows of a level.
inline bool IsPreview(std::string_view name) { return Contains(name, "Sublev"); }

}  // namespace holdout::SceneName
