#pragma once

namespace holdout {

/// The pets. The numbers travel in messages and saves: append, never renumber.
enum class Pet : int {
    None = -1,
    Hen = 0,
    Bat = 1,
    Robot = 2,
    Cherub = 3,
    Lamb = 4,
    Beaver = 5,
    Dog = 6,
    Bee = 7,
    Dragon = 8,
    Toad = 9,
    Fox = 10,
    Turtle = 11,
    Watcher = 12,
    Scorpion = 13,
    Dino = 14,
    Unicorn = 15,
    Gorilla = 16,
    Snail = 17,
    Deer = 18,
    Mushroom = 19,
    Reaper = 20,
    Wolf = 21,
};

inline constexpr int kPetCount = 22;

}  // namespace holdout
