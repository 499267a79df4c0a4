/*
 * Writes arrays as separated text, reads grids back from it, keeps grids in preferences and packs
 * numbers and flags into bytes. A grid is stored flat, without its shape, so whoever reads it must
 * supply the same rows and columns. The byte functions treat an array as a queue: adding appends
 * at the back and reading removes from the front, so values must be read in the order and widths
 * in which they were added.
 */
#include "game/foundation/kit/arrays.h"

#include <fmt/format.h>

#include <climits>

#include "engine/device/preferences.h"
#include "game/foundation/string_tools.h"
#include "game/foundation/uni_scrs.h"

namespace holdout::UniScrs {
namespace {

constexpr char kStoredSeparator = '|';

// The fmt library writes a uint8_t as a number, not as a character, so byte arrays need no
// conversion first.
std::string Joined(const auto& array, std::string_view comma) { return fmt::to_string(fmt::join(array, comma)); }

void StoreGrid(Preferences& preferences, std::string_view name, const IntGrid& grid, char comma) {
    preferences.SetString(name, IntArray2ToStr(grid, comma));
    preferences.Save();
}

}  // namespace

std::string IntArrayToStr(std::span<const int> array, std::string_view comma) { return Joined(array, comma); }
std::string UshortArrayToStr(std::span<const uint16_t> array, std::string_view comma) { return Joined(array, comma); }
std::string ByteArrayToStr(std::span<const uint8_t> array, std::string_view comma) { return Joined(array, comma); }
std::string StringArrayToStr(std::span<const std::string> array, std::string_view comma) {
    return Joined(array, comma);
}

// Row ends leave no trace: {{1, 2}, {3, 4}} becomes "1,2,3,4" with a comma.
std::string IntArray2ToStr(const IntGrid& grid, char comma) {
    std::vector<int> cells;
    for (const std::vector<int>& row : grid) cells.insert(cells.end(), row.begin(), row.end());
    return Joined(cells, {&comma, 1});
}

IntGrid IntStrToArray2(std::string_view text, size_t rows, size_t columns, char comma) {
    const std::vector<std::string_view> cells = Split(text, comma);
    IntGrid grid(rows);
    // Cell i belongs to row i / columns: with 2 rows of 3, cell 4 lands in row 1. Cells past rows
    // * columns are ignored, and with 0 columns the loop never reaches the division.
    for (size_t i = 0; i < rows * columns; ++i) {
        const std::optional<int> cell = i < cells.size() ? ParseInt(cells[i]) : std::nullopt;
        if (!cell) Fail(fmt::format("cell {} of '{}' is not a number", i, text));
        grid[i / columns].push_back(*cell);
    }
    return grid;
}

// A shorter stored array is replaced whole, so its values are lost, not padded.
void PlayerPrefsIntArrayInit(Preferences& preferences, std::string_view name, size_t size) {
    if (PlayerPrefsIntArrayGet(preferences, name, 0).size() >= size) return;
    PlayerPrefsIntArraySet(preferences, name, IntArrayInit(size));
}

// Overwrites whatever is stored. PlayerPrefsIntArray2Get splits at kStoredSeparator, so a grid
// meant for it needs that separator here.
void PlayerPrefsIntArrayInit(Preferences& preferences, std::string_view name, size_t rows, size_t columns, char comma) {
    StoreGrid(preferences, name, IntGrid(rows, IntArrayInit(columns)), comma);
}

void PlayerPrefsIntArray2Set(Preferences& preferences, std::string_view name, const IntGrid& grid) {
    StoreGrid(preferences, name, grid, kStoredSeparator);
}

IntGrid PlayerPrefsIntArray2Get(Preferences& preferences, std::string_view name, size_t rows, size_t columns) {
    // Counted as the text stands: an empty one is one cell, and a cell that is no number still counts.
    if (Split(preferences.GetString(name), kStoredSeparator).size() != rows * columns) {
        PlayerPrefsIntArrayInit(preferences, name, rows, columns, kStoredSeparator);
    }
    // Read again because the text may just have been replaced. Only the number of cells was
    // compared, so a stored 2 by 3 grid is also accepted as 3 by 2, with its cells regrouped.
    return IntStrToArray2(preferences.GetString(name), rows, columns, kStoredSeparator);
}

ByteArray ArraysSum(ByteArray first, std::span<const uint8_t> second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void ArrayAddByte(ByteArray& array, uint8_t value) { array.push_back(value); }
// The sum is built in a copy before the array is replaced, so `more` may be a view of the same
// array.
void ArrayAddArray(ByteArray& array, std::span<const uint8_t> more) { array = ArraysSum(array, more); }

void ArrayAddUShort(ByteArray& array, uint16_t value) {
    ArrayAddByte(array, static_cast<uint8_t>(value));
    ArrayAddByte(array, static_cast<uint8_t>(value >> CHAR_BIT));
}

uint8_t ArrayReadByte(ByteArray& array) {
    const uint8_t value = array.at(0);
    array.erase(array.begin());
    return value;
}

uint16_t ArrayReadUShort(ByteArray& array) {
    // Both bytes are read before anything is erased, so an array of one byte throws and keeps it.
    // The bytes 0x34, 0x12 give 0x1234.
    const auto value = static_cast<uint16_t>(array.at(0) | array.at(1) << CHAR_BIT);
    array.erase(array.begin(), array.begin() + 2);
    return value;
}

bool isNumberContainsByte(uint16_t number, uint8_t byte) { return static_cast<uint8_t>(number) == byte; }

uint16_t UShortIncreaseConflict(uint16_t number, uint8_t byte) {
    // The carry reaches the high byte: 0x12FF with 0xFF gives 0x1300. 0xFFFF wraps to 0.
    return isNumberContainsByte(number, byte) ? static_cast<uint16_t>(number + 1) : number;
}

uint8_t ConvertBoolArrayToByte(const std::vector<bool>& source) {
    // Reversed, {true, false, false} sets bit 2 and gives 4, where ConvertToByte alone would give
    // 1. Of more than eight flags, the last eight count.
    return ConvertToByte({source.rbegin(), source.rend()});
}

std::vector<bool> ConvertByteToBoolArray(uint8_t byte) {
    std::vector<bool> flags;
    // The result has eight flags whatever was packed, so a shorter array comes back with false in
    // front: 4 gives five false, then true, false, false.
    for (int bit = CHAR_BIT - 1; bit >= 0; --bit) flags.push_back((byte >> bit & 1) != 0);
    return flags;
}

uint8_t ConvertToByte(const std::vector<bool>& bits) {
    unsigned byte = 0;
    for (size_t bit = 0; bit < bits.size() && bit < CHAR_BIT; ++bit) byte |= bits[bit] ? 1U << bit : 0U;
    return static_cast<uint8_t>(byte);
}

}  // namespace holdout::UniScrs
