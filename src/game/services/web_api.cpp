#include "game/services/web_api.h"

#include "engine/core/app.h"
#include "engine/device/settings.h"
#include "game/state/json_fields.h"

namespace holdout {

HttpRequest PostToWeb(App& app, std::string_view file, const FormFields& fields) {
    return app.Get<Http>().Post(app.Get<Settings>().web_url + std::string(file), fields);
}

std::string AddressOn(std::string_view site, std::string_view path) {
    if (site.ends_with('/')) site.remove_suffix(1);
    return std::string(site).append(path);
}

std::optional<AuthResponse> AuthResponse::Parse(std::string_view body) {
    const Json json = ParseJson(body);
    if (!json.is_object()) return std::nullopt;
    AuthResponse response;
    const JsonReader member{json};
    member("status", response.status);
    member("message", response.message);
    member("game_id", response.game_id);
    member("username", response.username);
    return response;
}

}  // namespace holdout
