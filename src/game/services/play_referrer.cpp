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

bool IsAccountId(std::string_view text) {
    constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    return std::ranges::equal(text, kForm, [](unsigned char letter, char place) {
        return place == '-' ? letter == '-' : std::isxdigit(letter) != 0;
    });
}

}  // namespace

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
    if (preferences.GetInt(kCheckedKey) == 1 && !preferences.GetString(kPendingKey).empty()) {
        Get<Log>().Info("[Referrer] Skipping fetch (already have PendingReferrerId).");
    } else {
        Run(InitAndFetch());
    }
}

Routine PlayReferrer::InitAndFetch() {
    auto& log = Get<Log>();
    log.Info("[Referrer] InitAndFetch()");
    const Asked<std::string> fetch = Get<InstallReferrer>().Fetch();
    co_await Done(fetch);
    if (!fetch->Succeeded())
        co_return log.Warning("[Referrer] Service not available / not found / unsupported (code {})", fetch->error);
    const std::string decoded = PercentDecoded(fetch->value);
    const std::string id = ExtractReferrerId(decoded).value_or("");
    if (id.empty()) co_return log.Warning("[Referrer] Could not extract ID from string: {}", decoded);

    ReferrerId = id;
    auto& preferences = Get<Preferences>();
    preferences.SetString(kPendingKey, id);
    preferences.SetInt(kCheckedKey, 1);
    preferences.Save();
    log.Info("[Referrer] Saved PendingReferrerId={}", id);
    OnReferrerReceived.Raise(id);
}

}  // namespace holdout
