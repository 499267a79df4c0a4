#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/state/index/text_id.h"

namespace holdout {

class App;
class IniParser2;

enum class TestLanguage { Default, Russian, English, BrazilianPortuguese };

/// The numbered texts in the player's language: `Get<Texts>().GetText(TextId::Wave)`.
/// The files of data/texts together are one table, with a section for each language.
class Texts {
public:
    explicit Texts(App& app);
    ~Texts();

    /// Overrides the device's language.
    TestLanguage testLanguage = TestLanguage::Default;

    /// Falls back to English, and then to an empty text.
    std::string GetText(TextId id) const;
    std::string GetText(int number) const { return GetText(static_cast<TextId>(number)); }
    /// The text with `value` in place of "{0}".
    std::string Format(TextId id, std::string_view value) const;

    /// "En", "Ru" or "PtBR".
    std::string_view GetLanguage() const;
    bool IsRussian() const;

    /// Reports a text that is numbered twice, or is missing in one of the languages.
    static void Check(Checker& checker);

private:
    App& app_;
    std::unique_ptr<IniParser2> table_;
};

}  // namespace holdout
