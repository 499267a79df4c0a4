// What a game has stored: the preference file as the disk gives it back, and the records kept in it. Whatever
// it holds, it is read without harm, and a game starts on it without an error.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/storage/sqlite_storage.h"
#include "game/state/farm_save.h"
#include "game/state/hero_save.h"
#include "game/state/scene_names.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

enum Kind : std::uint8_t { kFile, kText, kWhole, kFraction };
constexpr int kFramesPlayed = 3;
/// Starting a game takes a thousand times as long as reading a file, so only inputs that ask for it start one.
constexpr std::uint8_t kStartBit = 0x80;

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

/// What the disk holds, read as the desktop reads it, and written back.
PreferenceTable ReadFile(std::span<const std::uint8_t> bytes) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = std::filesystem::temp_directory_path() / fmt::format("holdout-fuzz-{}", getpid());
        std::filesystem::create_directories(made);
        return made;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Log log(nullptr);
    SqliteStorage storage(file.string(), log);
    PreferenceTable table = storage.Load();
    storage.Store(table);
    return table;
}

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static GameInMemory player;

    PreferenceTable& table = player.device.storage.saved;
    table.clear();
    bool starts_game = false;
    Records records(data, size);
    while (const auto record = records.Next()) {
        starts_game = starts_game || (record->tag & kStartBit) != 0;
        const auto [key, value] = Entry(record->bytes);
        switch (record->tag % 4) {
            case kFile:
                table.merge(ReadFile(record->bytes));
                break;
            case kText:
                table[key] = TextOf(value);
                break;
            case kWhole:
                table[key] = NumberOf<int>(value);
                break;
            default:
                table[key] = NumberOf<float>(value);
        }
    }
    for (const auto& [key, value] : table) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            FarmSave::FromJson(*text);
            HeroSaveListClass::FromJson(*text);
        }
    }
    if (!starts_game) return 0;
    player.Start(SceneName::kTitle);
    player.game.Step(kFramesPlayed);
    StopOnErrors(player.game);
    return 0;
}
