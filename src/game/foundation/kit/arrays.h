#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class Preferences;

/// Arrays and grids as text, as preferences and as bytes.
namespace UniScrs {

using IntGrid = std::vector<std::vector<int>>;
using ByteArray = std::vector<uint8_t>;

inline std::vector<int> IntArrayInit(size_t size) { return std::vector<int>(size); }

std::string IntArrayToStr(std::span<const int> array, std::string_view comma);
std::string UshortArrayToStr(std::span<const uint16_t> array, std::string_view comma);
std::string ByteArrayToStr(std::span<const uint8_t> array, std::string_view comma);
std::string StringArrayToStr(std::span<const std::string> array, std::string_view comma);
/// The cells row by row.
std::string IntArray2ToStr(const IntGrid& grid, char comma);
/// Fails when a cell is missing or is not a number.
IntGrid IntStrToArray2(std::string_view text, size_t rows, size_t columns, char comma);

/// Stores `size` zeros unless at least as many elements are stored.
void PlayerPrefsIntArrayInit(Preferences& preferences, std::string_view name, size_t size);
/// Stores a grid of zeros.
void PlayerPrefsIntArrayInit(Preferences& preferences, std::string_view name, size_t rows, size_t columns, char comma);
void PlayerPrefsIntArray2Set(Preferences& preferences, std::string_view name, const IntGrid& grid);
/// A stored grid of another size is first replaced by zeros.
IntGrid PlayerPrefsIntArray2Get(Preferences& preferences, std::string_view name, size_t rows, size_t columns);

// A 16-bit number is two bytes, the low one first. Reading takes from the front, and fails when nothing is there.
ByteArray ArraysSum(ByteArray first, std::span<const uint8_t> second);
void ArrayAddByte(ByteArray& array, uint8_t value);
void ArrayAddUShort(ByteArray& array, uint16_t value);
void ArrayAddArray(ByteArray& array, std::span<const uint8_t> more);
uint8_t ArrayReadByte(ByteArray& array);
uint16_t ArrayReadUShort(ByteArray& array);

/// Whether the number's low byte is that byte.
bool isNumberContainsByte(uint16_t number, uint8_t byte);
/// The next number when the low byte is that byte, else the number itself.
uint16_t UShortIncreaseConflict(uint16_t number, uint8_t byte);
/// Up to eight flags, the first in the highest bit used.
uint8_t ConvertBoolArrayToByte(const std::vector<bool>& source);
/// Eight flags, the highest bit first.
std::vector<bool> ConvertByteToBoolArray(uint8_t byte);
/// The first eight flags, the first in the lowest bit.
uint8_t ConvertToByte(const std::vector<bool>& bits);

}  // namespace UniScrs
}  // namespace holdout
