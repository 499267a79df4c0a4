/*
 * Finds numbered texts in a table with one section for each language, and checks the text files
 * for gaps. Lookup and checks share the key that KeyOf makes from a number. The codec reads such a
 * number from data and leaves the test that its text exists for later, while Texts::Check compares
 * the languages within each file.
 */
#include "game/state/texts.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/data/content.h"
#include "engine/device/device_facts.h"
#include "game/foundation/ini_parser2.h"
#include "game/foundation/string_tools.h"

namespace holdout {
namespace {

constexpr std::string_view kTable = "Lang";
constexpr std::string_view kFolder = "texts";
constexpr std::string_view kEnglish = "En";
constexpr std::string_view kRussian = "Ru";
constexpr std::string_view kPortuguese = "PtBR";
constexpr std::string_view kLanguages[] = {kEnglish, kRussian, kPortuguese};

std::string KeyOf(TextId id) { return fmt::format("val{}", static_cast<int>(id)); }

/// Looks through the files as they are, since every field that names a text asks this.
bool IsWritten(const Content& content, TextId id) {
    // The line break in front and the "=" or space behind make this match whole keys: "val15" is
    // not found in "val150=". A key in any one language is enough.
    const std::string key = "\n" + KeyOf(id);
    const std::string tight = key + "=";
    const std::string spaced = key + " ";
    return std::ranges::any_of(content.Files(kFolder), [&](const SourceFile* file) {
        return Contains(file->text, tight) || Contains(file->text, spaced);
    });
}

void CheckTranslations(const SourceFile& file, const Checker& checker) {
    IniParser2 table;
    table.Parse(file.text, file.path);
    for (const std::string_view written : kLanguages) {
        for (const std::string& key : table.EnumSection(written)) {
            for (const std::string_view wanted : kLanguages) {
                // A key in En and Ru but not in PtBR is reported twice, once from each section
                // that has it.
                if (table.GetSetting(wanted, key) != nullptr) continue;
                checker.Problem(fmt::format("{}: {} is in [{}] but not in [{}]", file.path, key, written, wanted));
            }
        }
    }
}

}  // namespace

void Codec<TextId>::Read(const DataNode& node, TextId& value, Reader& reader) {
    auto number = static_cast<int>(value);
    reader.Read(node, number);
    value = static_cast<TextId>(number);
    if (value == TextId::None) return;
    // The id is captured by value, so the check does not depend on `value` still being there when
    // it runs.
    reader.Later(node, [id = value](Checker& checker) {
        if (!IsWritten(checker.GetContent(), id)) checker.Problem("there is no text " + KeyOf(id));
    });
}

DataNode Codec<TextId>::Write(TextId value, const Content& /*content*/) {
    return DataNode::OfInteger(static_cast<int>(value));
}

Texts::Texts(App& app) : app_(app), table_(std::make_unique<IniParser2>(app.GetContent(), kTable)) {}

// Defined here because the header only declares IniParser2, and the unique_ptr needs the complete
// type to destroy it.
Texts::~Texts() = default;

std::string Texts::GetText(TextId id) const {
    const std::string key = KeyOf(id);
    for (const std::string_view language : {GetLanguage(), kEnglish}) {
        const std::string* text = table_->GetSetting(language, key);
        // An empty translation counts as missing, so English is tried next.
        if (text != nullptr && !text->empty()) return *text;
    }
    return {};
}

std::string Texts::Format(TextId id, std::string_view value) const {
    constexpr std::string_view kPlace = "{0}";
    std::string text = GetText(id);
    const std::size_t place = text.find(kPlace);
    // Replaces the first "{0}" alone: "Wave {0}" with "3" gives "Wave 3". A text without it comes
    // back unchanged, and `value` is dropped.
    return place == std::string::npos ? text : text.replace(place, kPlace.size(), value);
}

std::string_view Texts::GetLanguage() const {
    switch (testLanguage) {
        case TestLanguage::Russian:
            return kRussian;
        case TestLanguage::English:
            return kEnglish;
        case TestLanguage::BrazilianPortuguese:
            return kPortuguese;
        case TestLanguage::Default:
            break;
    }
    const std::string& code = app_.Get<DeviceFacts>().language;
    if (code == "ru") return kRussian;
    // Any other device language gets English.
    return code == "pt" ? kPortuguese : kEnglish;
}

bool Texts::IsRussian() const { return GetLanguage() == kRussian; }

void Texts::Check(Checker& checker) {
    // One parser takes in all the files, so that a key repeated in another file fails as well. The
    // catch sits inside the loop to let the remaining files be checked.
    IniParser2 whole;
    for (const SourceFile* file : checker.GetContent().Files(kFolder)) {
        try {
            whole.Parse(file->text, file->path);
            CheckTranslations(*file, checker);
        } catch (const Failure& repeated_key) {
            checker.Problem(repeated_key.what());
        }
    }
}

}  // namespace holdout
