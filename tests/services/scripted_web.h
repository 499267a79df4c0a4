#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/test_game.h"

namespace holdout {

/// A web server that answers each file as a test says, and remembers what it was asked.
class ScriptedWeb {
public:
    static HttpReply Says(std::string body) { return {true, 200, "", std::move(body)}; }
    static HttpReply Fails(int status = 0) { return {true, status, "it is down", ""}; }
    static HttpReply Hangs() { return {}; }

    std::map<std::string, HttpReply> replies = {
        {"config.json", Says("{}")},
        {"adsconfig.json", Says(R"({"ads":[]})")},
        {"login.php", Says(R"({"status":"success","game_id":"ACCOUNT","username":"Bartholomew"})")},
        {"auth_google.php", Says(R"({"status":"success","game_id":"LINKED"})")},
        {"get_data.php", Says("{}")},
        {"save_data.php", Says(R"({"status":"success"})")},
        {"process_referral.php", Says(R"({"status":"success"})")},
        {"get_referral_status.php", Says("{}")},
    };
    /// The forms that have been answered, by file.
    std::map<std::string, std::vector<FormFields>> answered;

    TestSetup Serving(TestSetup setup = {}) {
        setup.settings.credential_key = "a-key-for-tests";
        setup.web = [this](const ScriptedHttp::Request& request) {
            const std::string file = request.url.substr(request.url.rfind('/') + 1);
            const HttpReply reply = replies.contains(file) ? replies[file] : Fails(404);
            if (reply.done) answered[file].push_back(request.fields);
            return reply;
        };
        return setup;
    }

    /// The payloads that were saved, oldest first.
    std::vector<std::string> Saves() {
        std::vector<std::string> saves;
        for (const FormFields& form : answered["save_data.php"]) saves.push_back(form.at(1).second);
        return saves;
    }
};

/// Types into a field of the login window and presses Enter, which in the last field sends the form.
inline void Fill(TestGame& game, const char* field, std::string_view text) {
    game.Tap(field);
    game.Type(text);
}

inline void SubmitLogin(TestGame& game, std::string_view name, std::string_view password) {
    game.Tap("OnlineBt");
    game.Step(2);
    Fill(game, "UsernameInput", name);
    Fill(game, "PasswordInput", password);
}

}  // namespace holdout
