#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/device/preferences.h"

namespace holdout {

/// Preferences as a game finds them at its start, from a fuzzer's input. Each record is the preference file as the
/// disk gives it back, or one preference: a key up to a zero byte, then a text, or the bytes of an int or a float.
PreferenceTable StoredPreferences(const std::uint8_t* data, std::size_t size);

/// The kinds of record, by their tag.
enum class Stored : std::uint8_t { File, Text, Whole, Fraction };

}  // namespace holdout
