/*
 * Numbers the entries of the `OtherObjects` table from 0 without gaps.
 */
#pragma once

namespace holdout {

/// Further windows, labels and objects: indexes of `OtherObjects`.
enum class Other : int {
    RateUsWindow = 0,
    ItemHealthLabel = 1,
    HeroHealthLabel = 2,
    ReturnedGemsWindow = 3,
    BuySpell3Window = 4,
    SpeechBubble = 5,
    LoginWindow = 6,
    ProgressRestoredWindow = 7,
    Cocoon = 8,
    ZombieHealthLabel = 9,
    OptionRow = 10,
    LoadingWindow = 11,
    EventPanel = 12,
    SpawnPointButton = 13,
    RoomOptionsWindow = 14,
    FallingRocket = 15,
    TargetMarker = 16,
};

// One more than the last value, 16. It sizes the table, so it must grow with each new entry.
inline constexpr int kOtherCount = 17;

}  // namespace holdout
