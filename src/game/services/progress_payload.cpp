/*
 * Turns progress into JSON text and reads it back, from JSON or from an older tagged format that
 * is no longer written here. `kFields` drives both directions, pairing each key with its member,
 * and the member's type selects how a value is read. `Apply` chooses the format by the first
 * character that is not blank and repairs the progress afterwards. The other functions only
 * inspect a text, so callers can judge a copy before applying it.
 */
#include "game/services/progress_payload.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "game/foundation/string_tools.h"
#include "game/state/json_fields.h"
#include "game/state/progress.h"

namespace holdout::ProgressPayload {
namespace {

// Pairs a key with a pointer to the member it fills. The visitors are compiled for each
// alternative of the variant, so a new member type also needs a `ReadElement` overload and support
// in the JSON reading and writing.
struct Field {
    const char* key;
    std::variant<int Progress::*, float Progress::*, bool Progress::*, std::string Progress::*,
                 std::vector<int> Progress::*>
        member;
};

constexpr auto kPlayTimeKey = "timePlayedInSeconds";

// A member that is not listed is neither written nor read. The keys are stored in saved texts, so
// after renaming one, the values saved under the old key are no longer found.
constexpr Field kFields[] = {
    {"Almazes", &Progress::Almazes},
    {"WeaponSlots", &Progress::WeaponSlots},
    {"WeapUpgrDamage", &Progress::WeapUpgrDamage},
    {"WeapUpgrClip", &Progress::WeapUpgrClip},
    {"WeapUpgrTime", &Progress::WeapUpgrTime},
    {"IsWeapBuyed", &Progress::IsWeapBuyed},
    {kPlayTimeKey, &Progress::timePlayedInSeconds},
    {"SpellsUpgr", &Progress::SpellsUpgr},
    {"SelectedSpells", &Progress::SelectedSpells},
    {"NickName", &Progress::NickName},
    {"IsCardBuyed", &Progress::IsCardBuyed},
    {"IsHeadBuyed", &Progress::IsHeadBuyed},
    {"IsPetBuyed", &Progress::IsPetBuyed},
    {"IsSpell3Unlocked", &Progress::IsSpell3Unlocked},
    {"IsWitchUnlocked", &Progress::IsWitchUnlocked},
    {"ReferralCount", &Progress::ReferralCount},
    {"IsNewSpellSystem", &Progress::IsNewSpellSystem},
    {"IsNewSpellSystemIos", &Progress::IsNewSpellSystemIos},
    {"IsTelegaUsed", &Progress::IsTelegaUsed},
    {"IsQORUsed", &Progress::IsQORUsed},
};

/// The fields of the tagged format, in the order in which they are read.
constexpr std::string_view kTaggedKeys[] = {
    "Almazes",      "NickName",    "SpellsUpgr",       "SelectedSpells",      "WeapUpgrDamage",  "WeapUpgrClip",
    "WeapUpgrTime", "IsCardBuyed", "IsHeadBuyed",      "IsWeapBuyed",         "WeaponSlots",     "IsSpell3Unlocked",
    "IsTelegaUsed", "IsQORUsed",   "IsNewSpellSystem", "IsNewSpellSystemIos", "IsWitchUnlocked",
};

bool IsJson(std::string_view text) { return Trimmed(text).starts_with('{'); }

// Text that is not an object changes nothing. Otherwise each field stands by itself: one of the
// wrong type is logged and the rest are still applied.
void ApplyJson(std::string_view text, Progress& progress, const Log& log) {
    const Json json = ParseJson(text);
    if (!json.is_object())
        return log.Error("Error during JSON deserialization: {}\nJSON: {}", JsonParseError(text), text);
    for (const Field& field : kFields) {
        // An absent or null field leaves the progress at its present value, so a text that lacks
        // some fields does not reset them.
        if (!json.contains(field.key) || json[field.key].is_null()) continue;
        const Json& value = json[field.key];
        if (std::visit([&](auto member) { return Read(value, progress.*member); }, field.member)) continue;
        log.Warning("Error applying field '{}' with value '{}': it is of another type", field.key, DumpJson(value));
    }
}

/// What stands between "<key>" and "</key>": none without the first, empty without the second.
/// Fails when they are the wrong way round.
std::optional<std::string_view> Element(std::string_view text, std::string_view key) {
    const std::string opening = fmt::format("<{}>", key);
    const std::size_t opens = text.find(opening);
    const std::size_t closes = text.find(fmt::format("</{}>", key));
    if (opens == std::string_view::npos) return std::nullopt;
    if (closes == std::string_view::npos) return std::string_view();
    if (closes < opens) Fail(fmt::format("{} is closed before it is opened", key));
    // In "<Almazes>25</Almazes>" the opening tag is at 0 and 9 long, and the closing tag is at 11,
    // so 2 characters are taken from 9 on: "25".
    return text.substr(opens + opening.size(), closes - opens - opening.size());
}

// The failure thrown here ends the whole tagged read, through the catch in `ApplyTagged`.
int StrToInt(std::string_view element) {
    const std::optional<int> number = ParseInt(element);
    if (!number) Fail(fmt::format("'{}' is not a number", element));
    return *number;
}

/// A device wrote it with a point or a comma, as its language had it.
std::optional<float> StrToFloat(std::string_view element) {
    std::string digits(Trimmed(element));
    std::ranges::replace(digits, ',', '.');
    float number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, so "12,5" gives 12.5 but "12s" gives none. "1,234.5" gives
    // none too, since it becomes "1.234.5" and parsing stops at the second point. Infinity and NaN
    // are refused, as they would spoil comparisons of play time.
    const bool is_number = error == std::errc() && end == digits.data() + digits.size() && std::isfinite(number);
    return is_number ? std::optional(number) : std::nullopt;
}

void ReadElement(std::string_view element, int& value) { value = StrToInt(element); }
// Only 1 means true; another number is false, and text that is no number fails.
void ReadElement(std::string_view element, bool& value) { value = StrToInt(element) == 1; }
// Unlike the whole numbers, an unreadable float keeps the value it had and does not stop the read.
void ReadElement(std::string_view element, float& value) { value = StrToFloat(element).value_or(value); }
void ReadElement(std::string_view element, std::string& value) { value = element; }
void ReadElement(std::string_view element, std::vector<int>& values) {
    values.clear();
    if (element.empty()) return;
    // An unreadable part becomes 0 and is not dropped, so those after it keep their places:
    // "3|x|5" gives 3, 0, 5.
    for (const std::string_view part : Split(element, '|')) values.push_back(ParseInt(part).value_or(0));
}

void ApplyElement(std::string_view text, std::string_view key, Progress& progress) {
    const std::optional<std::string_view> element = Element(text, key);
    if (!element) return;
    // The result is used without a test for the end, so each key passed in must be listed in
    // `kFields`.
    const Field* field = std::ranges::find(kFields, key, [](const Field& each) { return std::string_view(each.key); });
    std::visit([&](auto member) { ReadElement(*element, progress.*member); }, field->member);
}

/// Stops at the first element that is malformed, and keeps those before it.
void ApplyTagged(std::string_view text, Progress& progress, const Log& log) try {
    for (const std::string_view key : kTaggedKeys) ApplyElement(text, key, progress);
    // Read last, so a malformed element before it leaves the play time unchanged.
    ApplyElement(text, kPlayTimeKey, progress);
    log.Info("Old data successfully loaded and applied.");
} catch (const Failure& failure) {
    log.Error("Error during old data migration: {}", failure.what());
}

}  // namespace

std::string Write(const Progress& progress) {
    Json json;
    for (const Field& field : kFields) {
        std::visit([&](auto member) { JsonWriter{json}(field.key, progress.*member); }, field.member);
    }
    return DumpJson(json);
}

// Only the exact "{}" counts as an empty object; one with a space between the braces does not.
bool IsBlank(std::string_view text) { return Trimmed(text).empty() || Trimmed(text) == "{}"; }

// One known key is enough, even with a null value.
bool IsProgress(std::string_view text) {
    const Json json = ParseJson(text);
    return std::ranges::any_of(kFields, [&json](const Field& field) { return json.contains(field.key); });
}

// Speaks only of text that starts as JSON. Tagged text gives none, which here does not mean that
// it is well formed.
std::optional<std::string> JsonFault(std::string_view text) {
    if (!IsJson(text) || ParseJson(text).is_object()) return std::nullopt;
    return JsonParseError(text);
}

std::optional<float> PlayTime(std::string_view text) try {
    // A missing element becomes an empty string, which `StrToFloat` turns into none. Tags in the
    // wrong order throw and end in the catch, so the caller gets none in that case too.
    if (!IsJson(text)) return StrToFloat(Element(text, kPlayTimeKey).value_or(""));
    const Json json = ParseJson(text);
    float seconds = 0;
    return JsonReader{json}(kPlayTimeKey, seconds) ? std::optional(seconds) : std::nullopt;
} catch (const Failure&) {
    return std::nullopt;
}

void Apply(std::string_view text, Progress& progress, const Log& log) {
    if (IsJson(text)) {
        ApplyJson(text, progress, log);
    } else {
        ApplyTagged(text, progress, log);
    }
    // Runs after a rejected or half-read text as well, because both readers log their errors and
    // return.
    progress.Repair();
}

}  // namespace holdout::ProgressPayload
