#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class Content;

/// A table of texts in INI form. Sections and keys ignore case, and there are no comment lines.
class IniParser2 {
public:
    IniParser2() = default;
    /// Reads the resource of that name: data/resources/NAME.ini, or for "Lang" all the files of data/texts.
    /// Fails when there is no such resource, or a key stands twice in one section.
    IniParser2(const Content& content, std::string_view ini_path);

    /// Adds the settings of a text. Fails at a key that its section already has, naming `file` and the line.
    void Parse(std::string_view text, std::string_view file = "text");

    /// Null when the setting is absent or has no value.
    const std::string* GetSetting(std::string_view section, std::string_view setting) const;
    /// The keys of a section, in upper case.
    std::vector<std::string> EnumSection(std::string_view section) const;
    /// The sections in upper case, as often and in the order in which they appear.
    const std::vector<std::string>& EnumSections() const { return sections_; }

    void AddSetting(std::string_view section, std::string_view setting, std::optional<std::string> value = {});
    void DeleteSetting(std::string_view section, std::string_view setting);

    /// A path inside the game's data folder.
    static std::string GetFullPath(std::string_view local_path);

private:
    struct SectionPair {
        SectionPair(std::string_view section, std::string_view key);
        auto operator<=>(const SectionPair&) const = default;

        std::string Section;
        std::string Key;
    };

    /// False when the section already has the line's key.
    bool ParseSetting(std::string_view section, std::string_view line);

    std::map<SectionPair, std::optional<std::string>> key_pairs_;
    std::vector<std::string> sections_;
};

}  // namespace holdout
