#pragma once

#include <string_view>

/// The tags by which rules find objects. A tag goes on an object's root only.
namespace holdout::Tag {

inline constexpr std::string_view Heroes = "Heroes";  ///< Heroes in a level, never menu models.
inline constexpr std::string_view Zombies = "Zombies";
inline constexpr std::string_view Items = "Items";  ///< Everything with `ItemScr`.
inline constexpr std::string_view Sheeps = "Sheeps";
inline constexpr std::string_view Cocons = "Cocons";
inline constexpr std::string_view Ghosts = "Ghosts";      ///< Placement ghosts.
inline constexpr std::string_view Primanka = "Primanka";  ///< Lure spells.
inline constexpr std::string_view ZombBullets = "ZombBullets";
inline constexpr std::string_view Terrain = "Terrain";                ///< The ground's collider.
inline constexpr std::string_view Effects = "Effects";                ///< A zombie's child that passes to its corpse.
inline constexpr std::string_view HeroTextChats = "HeroTextChats";    ///< Speech bubbles.
inline constexpr std::string_view Windows = "Windows";                ///< What `CloseWindows` closes.
inline constexpr std::string_view Windows2 = "Windows2";              ///< The windows that end a match.
inline constexpr std::string_view ConnectListBts = "ConnectListBts";  ///< Entries of the room list.
inline constexpr std::string_view SpellUpgrs = "SpellUpgrs";          ///< Nodes of the spell trees.
inline constexpr std::string_view ZombieTarget = "ZombieTarget";      ///< Event rooms only.

}  // namespace holdout::Tag
