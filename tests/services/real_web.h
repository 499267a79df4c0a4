/*
 * Starts the built web server as a child process for each test, with a data folder of its own, and
 * offers a client and a game setup that point to it. The members depend on one another in the
 * order they are declared: the folder, the process that uses it, the port it prints and the
 * address made from that port.
 */
#pragma once

#include "desktop/http/curl_http.h"
#include "desktop/http/sdl_picture_decoder.h"
#include "game/state/json_fields.h"
#include "tests/services/await.h"
#include "tests/support/process.h"
#include "tests/support/test_game.h"

namespace holdout {

/// The real web server, reached through the real client.
class RealWeb : public testing::Test {
protected:
    std::vector<std::string> Command(const std::string& on_port) const {
        return {BuiltProgram("holdout-web"), "--port", on_port, "--data-dir", folder.Path()};
    }
    TestSetup Installation(uint64_t seed) {
        // The setup points to this fixture's client and decoder, so a game made from it must not
        // outlive the fixture.
        return {.seed = seed, .settings = {.web_url = url, .credential_key = "key"}, .equip = [this](Device& device) {
                    device.http = &http;
                    device.pictures = &pictures;
                }};
    }
    Json Post(const std::string& file, const FormFields& fields) {
        return ParseJson(Await(http, http.Post(url + file, fields)).body);
    }
    std::string NewAccount(const std::string& player) {
        return Post("auth_google.php", {{"google_id", player}})["game_id"];
    }

    TemporaryFolder folder;
    // Port 0 lets the system pick a free port, which is read back from the server's first line.
    Process server{Command("0")};
    std::string port = server.ReadLine().substr(std::string_view("listening on 127.0.0.1:").size());
    std::string url = "http://127.0.0.1:" + port + "/";
    CurlHttp http;
    SdlPictureDecoder pictures;
};

}  // namespace holdout
