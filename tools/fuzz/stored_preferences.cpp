#include "tools/fuzz/stored_preferences.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/storage/sqlite_storage.h"
#include "tests/support/temporary_folder.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

std::string TextOf(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

/// A key, up to the first zero byte, and the value's bytes behind it.
std::pair<std::string, std::span<const std::uint8_t>> Entry(std::span<const std::uint8_t> bytes) {
    const auto end = std::ranges::find(bytes, 0);
    const std::string key(bytes.begin(), end);
    return {key, end == bytes.end() ? bytes.last(0) : bytes.subspan(end - bytes.begin() + 1)};
}

template <class T>
T NumberOf(std::span<const std::uint8_t> bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof(T), bytes.size()));
    return value;
}

/// What the disk holds, read as the desktop reads it, and written back. A file that the store finds damaged is
/// set aside beside it.
PreferenceTable ReadFile(std::span<const std::uint8_t> bytes) {
    // Each input has a folder to itself, as the store keeps files beside its own.
    const TemporaryFolder folder;
    const std::string file = folder.PathOf("preferences.db");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Log log(nullptr);
    SqliteStorage storage(file, log);
    PreferenceTable table = storage.Load();
    storage.Store(table);
    return table;
}

}  // namespace

PreferenceTable StoredPreferences(const std::uint8_t* data, std::size_t size) {
    PreferenceTable table;
    Records records(data, size);
    while (const auto record = records.Next()) {
        const auto [key, value] = Entry(record->bytes);
        switch (static_cast<Stored>(record->tag % 4)) {
            case Stored::File:
                table.merge(ReadFile(record->bytes));
                break;
            case Stored::Text:
                table[key] = TextOf(value);
                break;
            case Stored::Whole:
                table[key] = NumberOf<int>(value);
                break;
            case Stored::Fraction:
                table[key] = NumberOf<float>(value);
        }
    }
    return table;
}

}  // namespace holdout
