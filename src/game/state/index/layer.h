/*
 * Gives the physics layers their numbers as plain integers, which need no cast where an int is
 * expected.
 */
#pragma once

/// The physics layers. Which of them meet is data.
namespace holdout::Layer {

inline constexpr int Default = 0;
inline constexpr int Spells = 1;
inline constexpr int Interface = 2;
// The numbering has gaps: 3 to 7, 22 and 23 have no name here, so layers cannot be counted
// through.
inline constexpr int Heroes = 8;
inline constexpr int Zombies = 9;
inline constexpr int ItemsL = 10;
inline constexpr int HeroBullets = 11;
inline constexpr int ZombieBullets = 12;
inline constexpr int Ground = 13;
inline constexpr int Borders = 14;
inline constexpr int Ghosts = 15;
inline constexpr int Ragdolls = 16;
inline constexpr int LowObstacles = 17;
inline constexpr int Pets = 18;
inline constexpr int Ranges = 19;
inline constexpr int Magnets = 20;
inline constexpr int Shields = 21;
inline constexpr int Obstacles = 24;

}  // namespace holdout::Layer
