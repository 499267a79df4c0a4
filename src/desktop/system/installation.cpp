/*
 * Finds the player's folders, then builds the settings and the device's facts from files in them,
 * the command line and the environment. Both loaders use LastingToken, which keeps a random token
 * in a file so that later runs get the same one. A file that cannot be written is logged and done
 * without. A settings file that exists but cannot be read, or a HOME that is needed and not set,
 * ends in Fail instead.
 */
#include "desktop/system/installation.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "desktop/system/settings_file.h"
#include "engine/core/failure.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTokenLength = 32;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A relative path in the variable is passed over as if it were unset. With XDG_DATA_HOME=/srv/d
// the result is /srv/d/holdout; without it and with HOME=/home/me it is
// /home/me/.local/share/holdout.
fs::path XdgFolder(const char* variable, const char* under_home) {
    const fs::path named = Environment(variable);
    if (named.is_absolute()) return named / "holdout";
    const fs::path home = Environment("HOME");
    if (home.empty()) Fail("HOME is not set; name a folder for the saves with --data-dir");
    return home / under_home / "holdout";
}

/// A folder that cannot be made is not reported here: each file that it should hold says so itself.
fs::path Created(fs::path folder) {
    std::error_code ignored;
    // The result is true only when the folder was made just now, so one that already existed keeps
    // the permissions it has.
    if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
    return folder;
}

// None means that the file could not be opened, whether missing or unreadable; an empty file gives
// empty text.
std::optional<std::string> ReadFile(const fs::path& path) {
    const std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Writes the whole text or nothing, readable by its owner alone.
bool WritePrivateFile(const fs::path& path, const std::string& text, const Log& log) {
    std::string draft = path.string() + ".XXXXXX";
    // The call replaces the X's in draft with the name it chose, and creates the file with access
    // for its owner only.
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    // The data reaches the disk before the rename, so the final name never stands for a
    // half-written file. A short write counts as a failure. The warning comes before close and
    // unlink because they may change errno.
    const bool written = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0 &&
                         rename(draft.c_str(), path.c_str()) == 0;
    if (!written) log.Warning("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    if (file >= 0) close(file);
    if (file >= 0 && !written) unlink(draft.c_str());
    return written;
}

// Each number is padded to 16 digits, so the token has exactly kTokenLength. Unpadded, a small
// number would make a token that LastingToken rejects on the next run.
std::string NewToken() { return fmt::format("{:016x}{:016x}", FreshSeed(), FreshSeed()); }

/// Random digits that are made on the first run and kept in a file; none when they cannot be kept.
std::optional<std::string> LastingToken(const fs::path& path, const Log& log) {
    // Cutting at 32 characters drops the line break written below. A file that is missing, too
    // short or not hexadecimal gets a new token.
    std::string token = ReadFile(path).value_or("").substr(0, kTokenLength);
    const auto is_digit = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (token.size() == kTokenLength && std::ranges::all_of(token, is_digit)) return token;
    token = NewToken();
    if (!WritePrivateFile(path, token + '\n', log)) return std::nullopt;
    return token;
}

/// Such as "pt_BR.UTF-8".
std::string SystemLocale() {
    // The first variable that is not empty wins, in the order of precedence that POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = Environment(variable);
        if (!locale.empty()) return locale;
    }
    return {};
}

// "pt_BR.UTF-8" gives "pt"; "C.UTF-8" gives "c" and so, like an empty locale, "en".
std::string LanguageOf(const std::string& locale) {
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language.empty() || language == "c" || language == "posix" ? "en" : language;
}

// "pt_BR.UTF-8" gives "BR", and "C" gives nothing.
std::string RegionOf(const std::string& locale) {
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    return separator == std::string::npos ? "" : name.substr(separator + 1);
}

}  // namespace

Folders Folders::For(const std::string& data_dir) {
    if (!data_dir.empty()) return {Created(data_dir), data_dir};
    return {Created(XdgFolder("XDG_DATA_HOME", ".local/share")), Created(XdgFolder("XDG_CONFIG_HOME", ".config"))};
}

Settings LoadSettings(const Folders& folders, const Options& options, const Log& log) {
    const fs::path path = folders.config / "settings.ini";
    Settings settings;
    if (const std::optional<std::string> text = ReadFile(path)) {
        ApplySettingsFile(settings, *text, path.string());
    } else if (std::error_code ignored; fs::exists(path, ignored)) {
        // Going on to the branch below would replace the player's own file with the defaults.
        Fail("cannot read " + path.string());
    } else {
        WritePrivateFile(path, "# Holdout's settings. To change one, remove its '#'.\n" + FormatSettings(settings, "#"),
                         log);
    }
    // Overrides come after the file so that they win. The key is looked at last, so one given in
    // either place is kept and no token file is made for it.
    for (const std::string& assignment : options.overrides) ApplySetting(settings, assignment);
    if (settings.credential_key.empty()) {
        settings.credential_key = LastingToken(folders.data / "credential_key", log).value_or("");
    }
    return settings;
}

DeviceFacts LoadDeviceFacts(const Folders& folders, const Settings& settings, const Log& log) {
    DeviceFacts facts;
    // When the token cannot be kept, the id lasts for this run only.
    facts.device_id = LastingToken(folders.data / "device_id", log).value_or(NewToken());
    facts.language = LanguageOf(settings.language.empty() ? SystemLocale() : settings.language);
    facts.region = RegionOf(SystemLocale());
    facts.platform = ParsePlatform(settings.platform).value_or(Platform::Desktop);
    return facts;
}

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace holdout
