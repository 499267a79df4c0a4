#pragma once

#include <filesystem>

#include "desktop/system/options.h"
#include "engine/core/log.h"
#include "engine/device/device_facts.h"
#include "engine/device/settings.h"

namespace holdout {

/// Where one player's files live.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path config;

    /// Both are `data_dir` when it is given, and otherwise follow the XDG variables. They are created,
    /// for the player's eyes only, if the disk allows.
    static Folders For(const std::string& data_dir);
};

/// The settings file with the overrides laid over it. On the first run the file is written, as comments.
/// Fails on a mistake in either.
Settings LoadSettings(const Folders& folders, const Options& options, const Log& log);

DeviceFacts LoadDeviceFacts(const Folders& folders, const Settings& settings, const Log& log);

/// A number that differs on every call.
std::uint64_t FreshSeed();

}  // namespace holdout
