/*
 * Fetches the store's referrer text, finds the inviting account's id in it and keeps that id in
 * the preferences. `Start` launches the chain: `InitAndFetch` owns the connection, and
 * `OnSetupFinished` fetches, decodes and stores while it is open. A failure or a text without an
 * id stores nothing, so the next start asks again.
 */
#include "game/services/play_referrer.h"

#include <algorithm>
#include <cctype>

#include "engine/device/percent_coding.h"
#include "engine/device/preferences.h"
#include "engine/device/store_services.h"
#include "game/foundation/string_tools.h"

namespace holdout {
namespace {

constexpr std::string_view kCheckedKey = "ReferrerChecked_v3";
constexpr std::string_view kIdNames[] = {"RID", "REFERRER", "REFERRER_ID", "REF", "REFERRERID"};

// Compares lengths as well as places: 36 characters, hex digits in groups of 8, 4, 4, 4 and 12.
// The letter is taken as unsigned because `std::isxdigit` is undefined for negative values.
bool IsAccountId(std::string_view text) {
    constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    return std::ranges::equal(text, kForm, [](unsigned char letter, char place) {
        return place == '-' ? letter == '-' : std::isxdigit(letter) != 0;
    });
}

}  // namespace

// The first part with a known name wins, even if its value is empty, and the value is not checked
// for the form of an id. From "a=1&ref= abc" the second part gives the name "REF" and the result
// "abc".
std::optional<std::string> PlayReferrer::ExtractReferrerId(std::string_view referrer) {
    if (IsAccountId(referrer)) return std::string(referrer);
    for (const std::string_view part : Split(referrer, '&')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string name = UpperCased(Trimmed(part.substr(0, equals)));
        if (std::ranges::count(kIdNames, name) > 0) return std::string(Trimmed(part.substr(equals + 1)));
    }
    return std::nullopt;
}

void PlayReferrer::Start() {
    const auto& preferences = Get<Preferences>();
    auto& log = Get<Log>();
    const bool is_checked = preferences.GetInt(kCheckedKey) == 1;
    const std::string pending = preferences.GetString(kPendingKey);
    log.Info("[Referrer] alreadyChecked={}, pending={}", Spelled(is_checked), pending.empty() ? "<null>" : pending);
    // Both are needed to skip: the mark without a pending id leads to another fetch.
    if (is_checked && !pending.empty()) {
        log.Info("[Referrer] Skipping fetch (already have PendingReferrerId).");
    } else {
        log.Info("[Referrer] InitAndFetch()");
        Run(InitAndFetch());
    }
}

Routine PlayReferrer::InitAndFetch() {
    auto& log = Get<Log>();
    auto& service = Get<InstallReferrer>();
    log.Info("[Referrer] Building client...");
    // The callback may come after this component is gone, so it holds a handle and tests it before
    // use.
    const Asked<int> setup = service.Connect([self = Handle<PlayReferrer>(*this)] {
        if (self) self->Get<Log>().Info("[Referrer] Service disconnected");
    });
    co_await Done(setup);
    if (!setup->Succeeded()) co_return log.Error("[Referrer] Init error: {}", setup->error);
    log.Info("[Referrer] Setup finished with response code {}", setup->value);
    if (setup->value != 0) {
        log.Warning("[Referrer] Service not available / not found / unsupported (code {})", setup->value);
    } else {
        // Awaited, so that the connection is closed only after the fetch has ended, whether or not
        // it succeeded.
        co_await OnSetupFinished();
    }
    service.EndConnection();
}

Routine PlayReferrer::OnSetupFinished() {
    auto& log = Get<Log>();
    const Asked<std::string> fetch = Get<InstallReferrer>().Fetch();
    co_await Done(fetch);
    if (!fetch->Succeeded()) co_return log.Error("[Referrer] fetch error: {}", fetch->error);
    // Decoded before the search, since an encoded "ref%3Dabc" has no equals sign to split at.
    const std::string decoded = PercentDecoded(fetch->value);
    log.Info("[Referrer] raw=\"{}\" decoded=\"{}\"", fetch->value, decoded);
    const std::string id = ExtractReferrerId(decoded).value_or("");
    // A missing name and an empty value are treated alike.
    if (id.empty()) co_return log.Warning("[Referrer] Could not extract ID from string: {}", decoded);

    ReferrerId = id;
    auto& preferences = Get<Preferences>();
    preferences.SetString(kPendingKey, id);
    preferences.SetInt(kCheckedKey, 1);
    // Saved before the event is raised, so a listener already finds the id in the preferences.
    preferences.Save();
    log.Info("[Referrer] Saved PendingReferrerId={}", id);
    OnReferrerReceived.Raise(id);
}

}  // namespace holdout
