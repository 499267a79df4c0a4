/*
 * Fetches a JSON object and keeps its strings and booleans for lookup. `Fetch` starts a request,
 * `Poll` looks for its reply in the network phase, and `Take` replaces the values. The outcome is
 * then dispatched to one of the two events.
 */
#include "engine/device/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"

namespace holdout {

RemoteConfig::RemoteConfig(App& app) : app_(app) {
    // The callback holds `this`, so the object must stay in place while the app can run it.
    app.During(Phase::Network, [this] { Poll(); });
}

void RemoteConfig::Fetch() {
    if (!request_) request_ = app_.Get<Http>().Get(app_.Get<Settings>().RemoteConfigUrl());
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const bool* flag = std::get_if<bool>(Find(key));
    return flag ? *flag : fallback;
}

void RemoteConfig::Poll() {
    if (!request_ || !request_->done) return;
    // Emptying `request_` ends the fetch, so a listener can start another; `reply` keeps the body
    // alive meanwhile.
    const HttpRequest reply = std::exchange(request_, nullptr);
    if (reply->Succeeded() && Take(reply->body)) return app_.Dispatch([this] { FetchCompleted.Raise(); });
    std::string reason = reply->Succeeded() ? "the configuration is not a JSON object" : reply->error;
    app_.Dispatch([this, reason = std::move(reason)] { FetchFailed.Raise(reason); });
}

bool RemoteConfig::Take(const std::string& document) {
    // With exceptions off, malformed text yields a discarded value, which is no object. Returning
    // before `clear` keeps the earlier values.
    const auto json = nlohmann::json::parse(document, nullptr, false);
    if (!json.is_object()) return false;
    values_.clear();
    for (const auto& member : json.items()) {
        // Members of other types are skipped, so their keys read as missing.
        if (member.value().is_string()) values_[member.key()] = member.value().get<std::string>();
        if (member.value().is_boolean()) values_[member.key()] = member.value().get<bool>();
    }
    return true;
}

const RemoteConfig::Value* RemoteConfig::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

}  // namespace holdout
