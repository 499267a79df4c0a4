#pragma once

#include <string_view>

#include "engine/data/content.h"
#include "engine/device/memory_device.h"
#include "tools/playtest/driver.h"

namespace holdout {

/// The shipped data, read once for the whole run.
const Content& FuzzedContent();

/// Ends the run when the game has logged an error that none of `expected` is part of: a failure that ended a
/// callback is as much a fault as a crash.
void StopOnErrors(Driver& driver, std::initializer_list<std::string_view> expected = {});

/// What a game says, as it should, of a scene that the host sends it to and that it cannot load, or of a preview
/// whose load a scene that was loaded right after it cut short, as when the connection is lost in the lobby.
inline const std::initializer_list<std::string_view> kScenesNotLoaded = {
    "Не удалось НАЧАТЬ загрузку", "Получен пустой адрес сцены", "Не удалось ЗАВЕРШИТЬ загрузку Sublev сцены"};

/// Prints a game's lines when HOLDOUT_FUZZ_LOG is set, to see what an input does; else nothing.
LogSink FuzzLog();

/// A game that keeps quiet unless asked: the driver keeps its errors.
class QuietGame : public Driver {
public:
    QuietGame() : Driver(FuzzedContent(), FuzzLog()) {}
};

/// A game on a device in memory, which each input may start anew.
struct GameInMemory {
    MemoryDevice device;
    QuietGame game;

    void Start(std::string_view scene) { StartOn(device.AsDevice(), scene); }
    void StartOn(const Device& parts, std::string_view scene) { game.Start(parts, 1, scene, {1280, 720}); }
};

}  // namespace holdout
