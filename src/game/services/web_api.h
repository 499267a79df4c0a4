#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/http.h"
#include "engine/device/request.h"

namespace holdout {

class App;

/// Posts a form to one file of the game's web server.
HttpRequest PostToWeb(App& app, std::string_view file, const FormFields& fields);

/// A path, which begins with a slash, on a site whose address may or may not end in one.
std::string AddressOn(std::string_view site, std::string_view path);

/// What the web server answers to most requests. A member that the reply lacks is empty.
struct AuthResponse {
    std::string status;
    std::string message;
    std::string game_id;
    std::string username;

    /// None unless the body is a JSON object.
    static std::optional<AuthResponse> Parse(std::string_view body);
    bool IsSuccess() const { return status == "success"; }
};

}  // namespace holdout
