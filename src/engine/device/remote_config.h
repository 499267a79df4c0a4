#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/device/http.h"

namespace holdout {

/// Values that the game's maker can change from afar: one JSON object, fetched from the web server.
/// Until it has arrived, and for a key that is missing or of another type, the fallbacks hold.
class RemoteConfig {
public:
    explicit RemoteConfig(App& app);

    /// Raised in a later frame, after each fetch that brought a document.
    Event<> FetchCompleted;
    /// Raised in a later frame, with the reason, after each fetch that brought nothing usable.
    Event<std::string> FetchFailed;

    /// Joins the fetch that is under way, if there is one.
    void Fetch();
    bool IsFetching() const { return request_ != nullptr; }

    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

private:
    using Value = std::variant<std::string, bool>;

    void Poll();
    bool Take(const std::string& document);
    const Value* Find(std::string_view key) const;

    App& app_;
    HttpRequest request_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace holdout
