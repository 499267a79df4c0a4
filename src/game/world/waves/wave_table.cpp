/*
 * Turns semicolon-separated text into waves. `Parse` takes the first line that is not blank as the
 * header, which only sets the number of columns, and hands each later one to `ReadWave`. The first
 * bad line ends the parse and discards all waves, so a table is either whole or empty with an
 * error.
 */
#include "game/world/waves/wave_table.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/core/math.h"
#include "engine/data/content.h"
#include "engine/data/reader.h"
#include "game/foundation/string_tools.h"

namespace holdout {
namespace {

constexpr size_t kAliveColumn = 1;
constexpr size_t kSpawnModeColumn = 3;
constexpr size_t kFirstKindColumn = 4;

// Empty cells are dropped, not read as 0, so the cells after a gap move left: "5;;7" has two
// cells.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells = Split(line, ';');
    std::erase(cells, "");
    return cells;
}

/// Gives what is wrong with the line, or nothing. Missing cells count as 0.
std::string ReadWave(std::string_view line, size_t columns, Wave& wave) {
    std::vector<int> numbers;
    for (const std::string_view cell : Cells(line)) {
        const std::optional<int> number = ParseInt(cell);
        if (!number) return fmt::format("\"{}\" is not a whole number", cell);
        numbers.push_back(*number);
    }
    if (numbers.size() > columns) return fmt::format("{} cells under a header of {}", numbers.size(), columns);
    // Pads short lines with 0 and cuts nothing, as longer ones were refused above. At least four
    // numbers must exist for the fixed columns read below, even under a narrower header.
    numbers.resize(std::max(columns, kFirstKindColumn));
    wave.alive_per_hero = numbers[kAliveColumn];
    wave.is_narrow = numbers[kSpawnModeColumn] == 1;
    for (size_t column = kFirstKindColumn; column < columns; ++column)
        wave.counts.push_back(std::max(numbers[column], 0));
    return {};
}

}  // namespace

// The sum stops at the limit of `int` instead of overflowing on huge counts.
int Wave::ZombiesToCome() const { return std::accumulate(counts.begin(), counts.end(), 0, SaturatingAdd); }

std::optional<int> Wave::UnknownKind(size_t known_kinds) const {
    for (size_t kind = known_kinds; kind < counts.size(); ++kind) {
        if (counts[kind] > 0) return static_cast<int>(kind);
    }
    return std::nullopt;
}

WaveTable WaveTable::Parse(std::string_view text) {
    WaveTable table;
    std::optional<size_t> columns;
    int line_number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank lines are counted before they are skipped, so reported numbers match the file.
        ++line_number;
        if (Trimmed(line).empty()) continue;
        if (!columns) {
            columns = Cells(line).size();
            continue;
        }
        Wave& wave = table.waves.emplace_back();
        wave.line = line_number;
        const std::string error = ReadWave(line, *columns, wave);
        if (!error.empty()) return {{}, fmt::format("{}: {}", line_number, error)};
    }
    if (!columns) table.error = "1: the header is missing";
    return table;
}

void WaveTable::CheckAll(Checker& checker) {
    for (const SourceFile* file : checker.GetContent().Files(kFolder)) {
        const std::string error = Parse(file->text).error;
        if (!error.empty()) checker.Problem(fmt::format("{}:{}", file->path, error));
    }
}

}  // namespace holdout
