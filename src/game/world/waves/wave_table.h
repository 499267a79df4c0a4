#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class Checker;

/// One line of a wave table.
struct Wave {
    int line = 0;             ///< In its file, from 1.
    int alive_per_hero = 0;   ///< How many zombies may be about at once.
    bool is_narrow = false;   ///< A lone hero's zombies all come from the first spawn point.
    std::vector<int> counts;  ///< The zombies still to come, by their place in the catalogue.

    int ZombiesToCome() const;
    /// The first kind that has zombies to come although a catalogue of this size lacks it.
    std::optional<int> UnknownKind(size_t known_kinds) const;
};

/// A level's waves, read from a file of data/waves. docs/waves.md has the format.
struct WaveTable {
    static constexpr std::string_view kFolder = "waves";

    std::vector<Wave> waves;
    /// "line: what is wrong" for a table that cannot be used; otherwise empty.
    std::string error;

    static WaveTable Parse(std::string_view text);
    /// Reports every broken table of the content.
    static void CheckAll(Checker& checker);
};

}  // namespace holdout
