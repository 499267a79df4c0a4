/*
 * Keeps the name field in step with the progress and limits how often the name can change. Start
 * fills the field and does so again when a cloud sync completes. OnChangeName stores the name in
 * the progress and the time of the change in the preferences; CheckChangeNameTimeout later reads
 * that time back and locks the field if a day has not yet passed.
 */
#include "game/ui/menus/name_field_scr.h"

#include <ctime>

#include "engine/device/preferences.h"
#include "engine/device/wall_clock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/foundation/string_tools.h"
#include "game/foundation/uni_scrs.h"
#include "game/services/save_to_cloud.h"
#include "game/state/progress.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

constexpr std::string_view kDateKey = "DateNickChanged";
constexpr const char* kDateForm = "%d.%m.%Y %H:%M:%S";
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kLockSeconds = 24 * kSecondsPerHour;

std::string WriteDate(std::time_t time) {
    std::tm date{};
    std::array<char, 32> text{};
    // strftime returns the length it wrote, which becomes the string's length. The form needs 19
    // characters, so the buffer has room to spare.
    return {text.data(), std::strftime(text.data(), text.size(), kDateForm, gmtime_r(&time, &date))};
}

std::optional<std::time_t> ReadDate(const std::string& text) {
    std::tm date{};
    // timegm undoes gmtime_r, both in UTC, so a change of time zone does not shift the lock. Text
    // that does not fit the form gives no date, which the caller takes as no lock.
    return strptime(text.c_str(), kDateForm, &date) != nullptr ? std::optional(timegm(&date)) : std::nullopt;
}

bool IsUsableName(std::string_view name) {
    // Letters are counted after decoding, not as bytes. "A B" has two and passes; a lone "é" has
    // one and fails, though it takes two bytes.
    const std::u32string letters = DecodeUtf8(name);
    return !Trimmed(name).empty() && std::ssize(letters) - std::ranges::count(letters, U' ') >= 2;
}

}  // namespace

void NameFieldScr::Describe(Description<NameFieldScr>& d) {
    d.Field("timeoutText", &NameFieldScr::timeoutText);
    d.Method("OnChangeName", &NameFieldScr::OnChangeName);
    d.Method("CheckChangeNameTimeout", &NameFieldScr::CheckChangeNameTimeout);
}

void NameFieldScr::Start() {
    const auto show_name = [this, &field = Require<InputField>()] {
        // A sync may complete while the player is typing, and must not overwrite the text.
        if (!field.HasFocus()) field.Value = Get<Progress>().NickName;
    };
    show_name();
    // An account brings its own name, a moment after the title has appeared.
    if (auto* sync = All<SaveToCloud>().First()) sync->OnCloudSyncComplete.Subscribe(*this, show_name);
}

void NameFieldScr::OnChangeName() {
    constexpr int kLowestNumber = 1000;
    constexpr int kNumbersEnd = 9999;
    auto& progress = Get<Progress>();
    auto& field = Require<InputField>();
    progress.NickName = UniScrs::TruncateNickname(field.Value);
    if (!IsUsableName(progress.NickName)) {
        field.Value = progress.NickName = fmt::format("Player{}", Get<Random>().Range(kLowestNumber, kNumbersEnd));
    }
    // The day starts anew here even when the name was unusable and a generated one took its place.
    Get<Preferences>().SetString(kDateKey, WriteDate(Get<WallClock>().Now()));
    progress.Store(&Progress::NickName);
}

Routine NameFieldScr::CheckChangeNameTimeout() {
    const std::optional<std::time_t> changed = ReadDate(Get<Preferences>().GetString(kDateKey));
    const int64_t left = changed ? *changed + kLockSeconds - Get<WallClock>().Now() : 0;
    if (left <= 0) co_return;
    co_await NextFrame();
    Require<InputField>().Interactable = false;
    // Rounds up, so the text never promises 0 hours: 1800 seconds left read as 1 hour, and 3601 as
    // 2.
    const int64_t hours = (left + kSecondsPerHour - 1) / kSecondsPerHour;
    timeoutText->Value = Get<Texts>().Format(TextId::RenameLocked, std::to_string(hours));
    timeoutText->Self().SetActive(true);
}

}  // namespace holdout
