#pragma once

#include "engine/core/clock.h"

namespace holdout {

/// What the device measures of the pictures that it shows. The game's frames always last 1/60 s of its own
/// time; a slow display runs several of them for each picture, and a fast one waits for the next frame.
struct PictureTimes {
    /// Real seconds between the last two pictures.
    float SecondsBetween = kFrameTime;
    /// Counts the pictures. The frames run for one picture share its number.
    int Number = 0;
};

}  // namespace holdout
