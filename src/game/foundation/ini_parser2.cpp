/*
 * Reads text in INI form into one table of section and key, which can then be queried and changed
 * in memory. The constructor gathers the files of a resource and feeds them to Parse one after
 * another, so they share the table and a key may occur only once among them. Names are upper-cased
 * on the way in and on lookup, which makes case irrelevant.
 */
#include "game/foundation/ini_parser2.h"

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/data/content.h"
#include "game/foundation/string_tools.h"

namespace holdout {
namespace {

/// Each area of the game keeps its texts in a file of its own; together they are one table.
std::vector<const SourceFile*> FilesOf(const Content& content, std::string_view resource) {
    if (resource == "Lang") return content.Files("texts");
    const SourceFile* file = content.FindFile("resources", resource);
    return file != nullptr ? std::vector{file} : std::vector<const SourceFile*>();
}

}  // namespace

IniParser2::SectionPair::SectionPair(std::string_view section, std::string_view key)
    : Section(UpperCased(section)), Key(UpperCased(key)) {}

IniParser2::IniParser2(const Content& content, std::string_view ini_path) {
    const std::vector<const SourceFile*> files = FilesOf(content, ini_path);
    // A resource with no file ends up here, since FilesOf returns an empty list for it.
    if (files.empty()) Fail(fmt::format("Unable to locate {}", ini_path));
    for (const SourceFile* file : files) Parse(file->text, file->path);
}

// Each file starts again in ROOT, whatever section the last one ended in. Only '\n' advances the
// line number; the empty piece that "\r\n" may leave is skipped.
void IniParser2::Parse(std::string_view text, std::string_view file) {
    std::string section = "ROOT";
    int number = 0;
    for (std::string_view fed_line : Split(text, '\n')) {
        ++number;
        for (std::string_view line : Split(fed_line, '\r')) {
            line = Trimmed(line);
            if (line.starts_with('[') && line.ends_with(']')) {
                section = sections_.emplace_back(UpperCased(line.substr(1, line.size() - 2)));
            } else if (!line.empty() && !ParseSetting(section, line)) {
                Fail(fmt::format("{}:{}: [{}] already has the key of '{}'", file, number, section, line));
            }
        }
    }
}

// Splits at the first '=', so "a = b = c" gives key A with the value "b = c". "a=" has an empty
// value, and "a" alone has none. The result is false when the key was already there, and the first
// value then stays.
bool IniParser2::ParseSetting(std::string_view section, std::string_view line) {
    const size_t equals = line.find('=');
    std::optional<std::string> value;
    if (equals != std::string_view::npos) value = Trimmed(line.substr(equals + 1));
    return key_pairs_.emplace(SectionPair(section, Trimmed(line.substr(0, equals))), std::move(value)).second;
}

// Null means either an unknown key or a key without a value; "a=" gives a pointer to an empty
// string. The pointer leads into the table, so deleting the entry ends its use.
const std::string* IniParser2::GetSetting(std::string_view section, std::string_view setting) const {
    const auto found = key_pairs_.find({section, setting});
    return found != key_pairs_.end() && found->second ? &*found->second : nullptr;
}

// The keys come back in upper case, not as the file wrote them.
std::vector<std::string> IniParser2::EnumSection(std::string_view section) const {
    const std::string wanted = UpperCased(section);
    std::vector<std::string> keys;
    for (const auto& [pair, value] : key_pairs_) {
        if (pair.Section == wanted) keys.push_back(pair.Key);
    }
    return keys;
}

// Unlike Parse, this replaces the value of a key that exists.
void IniParser2::AddSetting(std::string_view section, std::string_view setting, std::optional<std::string> value) {
    key_pairs_.insert_or_assign({section, setting}, std::move(value));
}

void IniParser2::DeleteSetting(std::string_view section, std::string_view setting) {
    key_pairs_.erase({section, setting});
}

std::string IniParser2::GetFullPath(std::string_view local_path) {
    // Kept in a variable because Trimmed returns a view of it.
    const std::string shipped = ShippedDataFolder();
    std::string folder(Trimmed(shipped));
    // Exactly one separator is put between the parts: "data" and "/x.ini" give "data/x.ini", as do
    // "data/" and "x.ini".
    if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
    local_path = Trimmed(local_path);
    if (local_path.starts_with('/') || local_path.starts_with('\\')) local_path.remove_prefix(1);
    return folder.append(local_path);
}

}  // namespace holdout
