#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// Times are in bars while a score is read, and in seconds once it is part of a sound.
struct Note {
    float start = 0;
    float length = 0;
    float frequency = 1;  ///< 1 for a beat without a pitch.
    float strength = 1;
};

struct Score {
    std::vector<Note> notes;
    int bars = 0;
    std::string error;  ///< Empty when the text made sense.
};

/// Reads notes such as "A3 - C4+E4 . | x o x o". Bars end at "|" and are shared evenly by their
/// steps; a step is a pitch, a chord, "-" to hold, "." to rest, or a strong or soft beat.
Score ParseScore(std::string_view text);

}  // namespace holdout
